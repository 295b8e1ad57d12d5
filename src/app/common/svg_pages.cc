#include "app/common/svg_pages.hh"

#include <charconv>
#include <cstdio>

namespace tenji {
namespace {

constexpr std::size_t kSendThreshold = 64 * 1024;

// The sheet with a small border, so that dots on its edges show whole; two pixels per unit.
constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1492\" "
    "viewBox=\"-10 -10 500 746\">\n"
    "<rect x=\"-10\" y=\"-10\" width=\"500\" height=\"746\" fill=\"#d8d8d8\"/>\n"
    "<rect x=\"0\" y=\"0\" width=\"479\" height=\"725\" fill=\"#ffffff\" stroke=\"#808080\" "
    "stroke-width=\"0.5\"/>\n"
    "<g fill=\"#000000\">\n";
constexpr const char* kFooter = "</g>\n</svg>\n";

// The shortest text that reads back as the same single-precision value.
void AppendNumber(std::string& text, float value) {
  char digits[32];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, result.ptr);
}

}  // namespace

SvgPages::SvgPages(std::string directory, FileOpener open)
    : directory_(std::move(directory)), open_(std::move(open)) {
  pending_.reserve(kSendThreshold + 128);
}

SvgPages::~SvgPages() = default;

std::string SvgPages::FileName(int page) {
  char name[32];
  std::snprintf(name, sizeof name, "page-%03d.svg", page);
  return name;
}

void SvgPages::BeginPage(int page) {
  EndPage();
  path_ = directory_;
  if (!path_.empty() && path_.back() != '/') path_ += '/';
  path_ += FileName(page);
  Opened<ByteSink> opened = open_(path_);
  if (opened.error != 0 || !opened.channel) throw SvgWriteFailed{path_, opened.error};
  file_ = std::move(opened.channel);
  pending_ = kHeader;
}

void SvgPages::Dot(float x, float y) {
  if (!file_) return;
  pending_ += "<circle cx=\"";
  AppendNumber(pending_, x);
  pending_ += "\" cy=\"";
  AppendNumber(pending_, y);
  pending_ += "\" r=\"1.5\"/>\n";
  if (pending_.size() >= kSendThreshold) Send(false);
}

void SvgPages::EndPage() {
  if (!file_) return;
  pending_ += kFooter;
  Send(true);
}

void SvgPages::Send(bool all) {
  WriteOutcome outcome = file_->Write(pending_);
  pending_.clear();
  if (outcome.error != 0) {
    file_.reset();
    throw SvgWriteFailed{path_, outcome.error};
  }
  if (all) file_.reset();
}

}  // namespace tenji
