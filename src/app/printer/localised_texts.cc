#include "app/printer/localised_texts.hh"

// The layout names the lock type of the table.
#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace tenji {
namespace {

// PAPPL 1.3's table of one language and its pairs (pappl/loc-private.h), which its public API
// reads but never changes once a key is there.
struct LanguageTable {
  pthread_rwlock_t lock;
  pappl_system_t* system;
  char* name;
  cups_array_t* pairs;
};
struct TextPair {
  char* key;
  char* text;
};

}  // namespace

bool ReplaceLocalisedText(pappl_system_t* system, const char* language, std::string_view key,
                          std::string_view text) {
  auto* table = reinterpret_cast<LanguageTable*>(papplSystemFindLoc(system, language));
  // The table must be the one this layout describes: its system and its name are known.
  if (table == nullptr || table->system != system || table->name == nullptr ||
      std::strcmp(table->name, language) != 0 || table->pairs == nullptr)
    return false;
  std::string keyText(key);
  TextPair wanted{keyText.data(), nullptr};
  auto* pair = static_cast<TextPair*>(cupsArrayFind(table->pairs, &wanted));
  if (pair == nullptr) return false;
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy == nullptr) return false;
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  // PAPPL made the old text with strdup and frees its pairs with free.
  std::free(pair->text);
  pair->text = copy;
  return true;
}

}  // namespace tenji
