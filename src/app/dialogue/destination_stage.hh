#pragma once

#include "app/dialogue/dialogue_stage.hh"
#include "app/dialogue/dialogue_state.hh"

namespace tenji {

// Row 6: the output device. The parallel port and the two serial ports have fixed device
// texts; "その他" reads any device text on the line ("SCRN:" is the screen), an empty answer
// keeping the current one. The row then reads 出力先=<label>(<device text>).
Stage DestinationStage(Dialogue& dialogue);

}  // namespace tenji
