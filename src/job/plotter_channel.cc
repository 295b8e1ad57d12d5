#include "job/plotter_channel.hh"

#include <algorithm>

#include "platform/base/error_numbers.hh"

namespace tenji {
namespace {

// Waiting bytes beyond the bound that a stalled device lets through before the next wait, so a
// cell's few dot commands between two key polls cost at most about one slice of waiting.
constexpr std::size_t kPacedSlack = 256;
// A printer port is kept to about a second of its line, never less than this.
constexpr std::size_t kSmallestPaceBound = 256;
// Slices offered to an abandoned job's printer port to complete a command it took in part.
constexpr int kSettleSlices = 4;

}  // namespace

PlotterChannel::PlotterChannel(ByteSink& sink, LineLayout layout, const ErrorTrap& trap)
    : sink_(sink), layout_(std::move(layout)), trap_(trap) {
  layout_.lineEnd.copy(lineEnd_, sizeof lineEnd_);
  if (std::size_t rate = sink_.PacedBytesPerSecond(); rate != 0) {
    paceBound_ = std::max(rate, kSmallestPaceBound);
    afterPieceAt_ = 0;
    waitAt_ = paceBound_;
    buffer_.resize(paceBound_ + kPacedSlack + 512);
  } else {
    buffer_.resize(kFlushThreshold + 256);
  }
}

PlotterChannel::~PlotterChannel() = default;

void PlotterChannel::Grow(std::size_t count) {
  buffer_.resize(std::max(buffer_.size() * 2, used_ + count));
}

void PlotterChannel::Append(std::string_view text) {
  if (layout_.lineWidth <= 0) {
    Put(text.data(), text.size());
    return;
  }
  const char* next = text.data();
  const char* const end = next + text.size();
  while (next < end) {
    // Printable characters are copied in runs up to the next forced break.
    std::size_t room = static_cast<std::size_t>(layout_.lineWidth - column_);
    std::size_t limit = std::min(room, static_cast<std::size_t>(end - next));
    std::size_t run = 0;
    while (run < limit && static_cast<unsigned char>(next[run]) >= 32) ++run;
    Put(next, run);
    next += run;
    column_ += static_cast<int>(run);
    if (column_ == layout_.lineWidth) {
      Put(layout_.lineEnd.data(), layout_.lineEnd.size());
      column_ = 0;
      continue;
    }
    if (next == end) break;
    // A control character: it takes no column, but CR starts the line again and a backspace
    // steps back one.
    Put(next, 1);
    if (*next == '\r')
      column_ = 0;
    else if (*next == '\b' && column_ > 0)
      --column_;
    ++next;
  }
}

void PlotterChannel::Write(std::string_view text) {
  Append(text);
  AfterPiece();
}

void PlotterChannel::WriteCommand(std::string_view command) {
  ++commands_;
  if (layout_.lineWidth <= 0) {
    Put(command.data(), command.size());
  } else {
    for (;;) {
      std::size_t room = static_cast<std::size_t>(layout_.lineWidth - column_);
      if (command.size() < room) {
        Put(command.data(), command.size());
        column_ += static_cast<int>(command.size());
        break;
      }
      // The line is full: the break falls where it falls, also inside a number.
      Put(command.data(), room);
      Put(layout_.lineEnd.data(), layout_.lineEnd.size());
      column_ = 0;
      command.remove_prefix(room);
      if (command.empty()) break;
    }
  }
  AfterPiece();
}

void PlotterChannel::WriteCommands(std::span<const DotCommandText* const> commands) {
  // A printer port and an unbuffered sink look at every piece as it is written.
  if (afterPieceAt_ == 0) {
    for (const DotCommandText* command : commands) WriteCommand(command->View());
    return;
  }
  // The counts are kept in locals while the bytes are copied, and given back to the channel
  // before anything else of it runs.
  const int width = layout_.lineWidth;
  const std::size_t lineEndSize = layout_.lineEnd.size();
  // A command, a line end and the rest of the command, each copied whole.
  constexpr std::size_t kText = sizeof(DotCommandText::bytes);
  constexpr std::size_t most = 2 * kText + sizeof lineEnd_;
  // The rest of a broken command is copied whole from its offset, so the copy it is read from
  // reaches a whole text beyond the end of the command.
  char broken[2 * kText];
  std::size_t used = used_;
  int column = column_;
  for (const DotCommandText* command : commands) {
    if (used + most > buffer_.size()) {
      used_ = used;
      Grow(most);
    }
    const std::size_t size = command->size;
    char* out = buffer_.data() + used;
    std::memcpy(out, command->bytes, sizeof command->bytes);
    const std::size_t room = width > 0 ? static_cast<std::size_t>(width - column) : 0;
    if (width <= 0) {
      used += size;
    } else if (size < room) {
      used += size;
      column += static_cast<int>(size);
    } else if (size - room < static_cast<std::size_t>(width) && lineEndSize <= sizeof lineEnd_) {
      // One forced break inside the command, where it falls: the first `room` bytes are
      // already in place, then the line end and the rest.
      std::memcpy(out + room, lineEnd_, sizeof lineEnd_);
      std::memcpy(broken, command->bytes, kText);
      std::memset(broken + kText, 0, kText);
      std::memcpy(out + room + lineEndSize, broken + room, kText);
      used += size + lineEndSize;
      column = static_cast<int>(size - room);
    } else {
      used_ = used;
      column_ = column;
      WriteCommand(command->View());
      used = used_;
      column = column_;
      continue;
    }
    ++commands_;
    if (used >= afterPieceAt_) {
      used_ = used;
      column_ = column;
      FlushWholeBlocks();
      used = used_;
    }
  }
  used_ = used;
  column_ = column;
}

void PlotterChannel::WriteLineEnd() { Write(layout_.lineEnd); }

void PlotterChannel::AfterPacedPiece() {
  pieceEnds_.push_back({accepted_ + used_, column_});
  if (used_ <= waitAt_) return;
  waited_ = true;
  try {
    OfferOnce();
  } catch (...) {
    Forget();
    throw;
  }
  // A device that did not catch up within the slice gets another slice only after a little
  // more has been written, so the caller polls the keyboard between two waits.
  waitAt_ = used_ > paceBound_ ? used_ + kPacedSlack : paceBound_;
}

void PlotterChannel::Consume(std::size_t count) {
  std::memmove(buffer_.data(), buffer_.data() + count, used_ - count);
  used_ -= count;
  accepted_ += count;
  while (!pieceEnds_.empty() && pieceEnds_.front().end <= accepted_) {
    settledEnd_ = pieceEnds_.front().end;
    settledColumn_ = pieceEnds_.front().column;
    pieceEnds_.pop_front();
  }
}

void PlotterChannel::OfferOnce(std::size_t keep) {
  RetryUntilDone(trap_, [&] {
    if (used_ <= keep) return 0;  // the device took it all before it failed
    const std::size_t offered = used_ - keep;
    WriteOutcome outcome = sink_.Write(std::string_view(buffer_.data(), offered));
    // Retry must send only what the device did not take, or a dot command would be embossed
    // twice.
    std::size_t accepted = std::min(outcome.accepted, offered);
    Consume(accepted);
    if (waitingObserver_ && paceBound_ != 0) waitingObserver_(sink_.WaitingFor());
    // A sink that takes writes whole and takes nothing, reporting nothing, would be asked for
    // ever; a printer port that took nothing within its slice is only slow.
    if (outcome.error == 0 && accepted == 0 && paceBound_ == 0) return kErrorDeviceFault;
    return outcome.error;
  });
}

void PlotterChannel::Forget() {
  // The operator gave this write up: closing the channel must not try it again behind their
  // back. What the device took stays written.
  used_ = 0;
  pieceEnds_.clear();
  settledEnd_ = accepted_;
  waitAt_ = paceBound_;
}

void PlotterChannel::Flush() {
  if (used_ == 0) return;
  try {
    while (used_ > 0) OfferOnce();
  } catch (...) {
    Forget();
    throw;
  }
}

void PlotterChannel::FlushWholeBlocks() {
  // The stream ends the page of the file cache it is in at the next multiple of kBlock; a
  // flush at a page's end (which hands over everything) leaves it anywhere in one.
  const std::size_t keep = static_cast<std::size_t>((accepted_ + used_) % kBlock);
  try {
    while (used_ > keep) OfferOnce(keep);
  } catch (...) {
    Forget();
    throw;
  }
}

void PlotterChannel::DropUnsent() {
  if (paceBound_ == 0 || used_ == 0) return;
  waitAt_ = paceBound_;
  if (accepted_ > settledEnd_ && !pieceEnds_.empty()) {
    const PieceEnd piece = pieceEnds_.front();
    used_ = static_cast<std::size_t>(piece.end - accepted_);
    pieceEnds_.erase(pieceEnds_.begin() + 1, pieceEnds_.end());
    column_ = piece.column;
    return;
  }
  used_ = 0;
  pieceEnds_.clear();
  column_ = settledColumn_;
}

void PlotterChannel::Settle() {
  if (paceBound_ == 0) {
    Flush();
    return;
  }
  DropUnsent();
  for (int slice = 0; slice < kSettleSlices && used_ > 0; ++slice) {
    WriteOutcome outcome = sink_.Write(std::string_view(buffer_.data(), used_));
    Consume(std::min(outcome.accepted, used_));
    if (outcome.error != 0) break;
  }
  Forget();
}

}  // namespace tenji
