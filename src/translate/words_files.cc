#include "translate/words_files.hh"

#include "platform/base/error_numbers.hh"

namespace tenji {
namespace {

// A words file is a list typed by hand; anything larger is no such list.
constexpr std::uint64_t kLargestWordsFile = 64ull * 1024 * 1024;

}  // namespace

LoadedWords ReadWordsFiles(FileSystem& files, const std::vector<WordsFile>& paths) {
  LoadedWords loaded;
  for (const WordsFile& file : paths) {
    auto problem = [&](std::string reason) {
      loaded.problems.push_back(WordListProblem{file.path, 0, std::move(reason)});
    };
    Opened<ReadableFile> opened = files.OpenForReading(file.path);
    if (!file.required &&
        (opened.error == kErrorFileNotFound || opened.error == kErrorPathNotFound))
      continue;
    if (opened.error != 0) {
      problem("cannot be read (error " + std::to_string(opened.error) + ")");
      continue;
    }
    const LengthOutcome length = opened.channel->Length();
    if (length.error == 0 && length.length > kLargestWordsFile) {
      problem("is too large for a words file");
      continue;
    }
    std::string text;
    std::string piece(64 * 1024, '\0');
    int error = length.error;
    for (std::uint64_t at = 0; error == 0;) {
      const ReadOutcome read = opened.channel->ReadAt(at, piece.data(), piece.size());
      error = read.error;
      if (read.error != 0 || read.count == 0) break;
      text.append(piece, 0, read.count);
      at += read.count;
      if (text.size() > kLargestWordsFile) {
        error = -1;
        break;
      }
    }
    if (error == -1) {
      problem("is too large for a words file");
      continue;
    }
    if (error != 0) {
      problem("cannot be read (error " + std::to_string(error) + ")");
      continue;
    }
    ParsedWordList parsed = ParseWordList(text, file.path);
    MergeWordList(loaded.words, parsed.words);
    loaded.problems.insert(loaded.problems.end(), parsed.problems.begin(), parsed.problems.end());
  }
  return loaded;
}

}  // namespace tenji
