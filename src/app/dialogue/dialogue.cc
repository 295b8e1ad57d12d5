#include "app/dialogue/dialogue.hh"

#include "app/dialogue/destination_stage.hh"
#include "app/dialogue/dialogue_settings.hh"
#include "app/dialogue/dialogue_stages.hh"
#include "app/dialogue/end_prompt.hh"
#include "app/dialogue/error_recovery.hh"
#include "app/dialogue/format_check.hh"
#include "app/dialogue/settings_notice.hh"

namespace tenji {
namespace {

Stage RunStage(Dialogue& dialogue, Stage stage) {
  switch (stage) {
    case Stage::Title: return TitleStage(dialogue);
    case Stage::Drive: return DriveStage(dialogue);
    case Stage::Chooser: return ChooserStage(dialogue);
    case Stage::FormatCheck: return FormatCheck(dialogue);
    case Stage::Destination: return DestinationStage(dialogue);
    case Stage::Page: return PageStage(dialogue);
    case Stage::Copies: return CopiesStage(dialogue);
    case Stage::Margin: return MarginStage(dialogue);
    case Stage::Pen: return PenStage(dialogue);
    case Stage::IndentCheck: return IndentCheckStage(dialogue);
    case Stage::Confirm: return ConfirmStage(dialogue);
    case Stage::EndPrompt: return EndPrompt(dialogue);
    case Stage::Finished: break;
  }
  return Stage::Finished;
}

}  // namespace

void RunDialogue(DialoguePlatform& platform, const std::string& document) {
  RunDialogue(platform, DialogueStart{document, {}, {}});
}

void RunDialogue(DialoguePlatform& platform, const DialogueStart& start) {
  Dialogue dialogue(platform);
  dialogue.trap = FatalTrap();
  dialogue.commandLineDocument = start.document;
  dialogue.startup = start.startup;
  InitialiseSettings(dialogue);
  if (!start.settingsProblems.empty()) ShowSettingsProblems(platform.console, start.settingsProblems);
  Stage stage = Stage::Title;
  while (stage != Stage::Finished) {
    try {
      stage = RunStage(dialogue, stage);
    } catch (const DialogueResume& resume) {
      stage = resume.at;
    }
  }
  CloseChannels(dialogue.channels);
}

}  // namespace tenji
