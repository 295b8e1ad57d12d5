#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/answer.hh"
#include "platform/base/device_text.hh"
#include "formats/document_format.hh"
#include "formats/pen.hh"

namespace tenji {

// The plotter command that selects the pen: "SP1;", "SP3;" or "SP2;".
std::string_view PenCommand(Pen pen);

// How a kind of device takes plotter text: its line end and, for the parallel port, the line
// width after which a line end is forced.
struct LineLayout {
  std::string lineEnd;
  int lineWidth = 0;  // 0: lines are never broken
  bool operator==(const LineLayout&) const = default;
};

LineLayout LayoutForDevice(DeviceKind kind);
// The layout of the device a text names.
LineLayout LayoutForDevice(std::string_view deviceText);

// Everything chosen for one job. Texts are Shift-JIS bytes.
struct JobSettings {
  std::string drive;
  std::string directory;  // empty, or begins and ends with "\"
  std::string driveList;
  std::int16_t selectionIndex = 0;
  std::string fileName;
  DocumentFormat format = DocumentFormat::Base;
  std::string deviceLabel = "RS-232C_1";
  // The device, read once from its text, and the line layout its stream takes: the device's
  // own, unless a queue names another for the embosser behind it.
  DeviceText device = ParseDeviceText("COM1:9600,N,7,2");
  LineLayout layout = LayoutForDevice(device.kind);
  std::int16_t startPage = 1;
  std::int16_t endPage = 0;  // 0 = up to the last page
  std::int16_t copies = 1;
  std::int16_t leftMargin = 0;
  Pen pen = Pen::Standard;
  // BES documents only: ask the operator about every indent code.
  Answer indentCheck = Answer::No;

  std::string DocumentPath() const { return drive + directory + fileName; }
  bool IndentCheckOn() const { return indentCheck == Answer::Yes; }
  // The device a text names, with its own line layout.
  void SetDevice(std::string_view deviceText);
};

}  // namespace tenji
