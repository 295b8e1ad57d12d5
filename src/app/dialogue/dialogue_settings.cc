#include "app/dialogue/dialogue_settings.hh"

#include <cstdint>

#include "app/dialogue/display_profile_choice.hh"
#include "console/nth_word.hh"
#include "files/drive_list.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {

void InitialiseSettings(Dialogue& dialogue) {
  DialoguePlatform& platform = dialogue.platform;
  const std::string dateText = platform.dateText ? platform.dateText() : std::string();
  dialogue.profile = DisplayProfileForDateText(dateText);

  JobSettings& settings = dialogue.settings;
  std::int16_t defaultDriveNumber = 0;
  settings.driveList = DriveList(platform.disks, defaultDriveNumber);
  if (settings.drive.empty()) {
    if (defaultDriveNumber >= 1 && defaultDriveNumber <= 26)
      settings.drive = std::string(1, static_cast<char>('A' + defaultDriveNumber - 1)) + ":";
    else
      settings.drive = NthWord(settings.driveList, 1);
  }
  settings.directory.clear();
  settings.deviceLabel = dialogue.startup.deviceLabel;
  settings.SetDevice(dialogue.startup.deviceText);
  settings.leftMargin = dialogue.startup.leftMargin;
  settings.pen = dialogue.startup.pen;

  platform.console.profile = dialogue.profile;
  // Setting the mode the screen is already in would only wipe it: after an Abort the message
  // of the error the operator gave up stays above the end prompt.
  const int mode = dialogue.profile == DisplayProfile::Vga480 ? 12 : 0;
  ScreenModel& screen = platform.console.screen;
  if (screen.Mode() != mode) screen.SetScreenMode(mode);
}

}  // namespace tenji
