#pragma once

#include "app/translate/translate_options.hh"
#include "translate/morpheme_analyser.hh"

namespace tenji {

// Runs one translation as the command line asked, reading with `analyser`; returns the exit
// status (0 done, 1 an error, 2 a usage error found only now). Messages go to standard error.
int RunTranslation(const TranslateOptions& options, const MorphemeAnalyser& analyser);

}  // namespace tenji
