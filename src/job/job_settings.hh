#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/answer.hh"
#include "formats/document_format.hh"
#include "formats/pen.hh"

namespace tenji {

// The plotter command that selects the pen: "SP1;", "SP3;" or "SP2;".
std::string_view PenCommand(Pen pen);

// Everything chosen for one job. Texts are Shift-JIS bytes.
struct JobSettings {
  std::string drive;
  std::string directory;  // empty, or begins and ends with "\"
  std::string driveList;
  std::int16_t selectionIndex = 0;
  std::string fileName;
  DocumentFormat format = DocumentFormat::Base;
  std::string deviceLabel = "RS-232C_1";
  std::string deviceText = "COM1:9600,N,7,2";
  std::int16_t startPage = 1;
  std::int16_t endPage = 0;  // 0 = up to the last page
  std::int16_t copies = 1;
  std::int16_t leftMargin = 0;
  Pen pen = Pen::Standard;
  // BES documents only: ask the operator about every indent code.
  Answer indentCheck = Answer::No;

  std::string DocumentPath() const { return drive + directory + fileName; }
  bool IndentCheckOn() const { return indentCheck == Answer::Yes; }
};

// "SCRN:" in any letter case names the screen.
bool IsScreenDevice(std::string_view deviceText);

}  // namespace tenji
