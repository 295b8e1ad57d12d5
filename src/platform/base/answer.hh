#pragma once

namespace tenji {

// The operator's answer to a Yes/No question (the abort question, the indent check, the
// confirmation and the end prompt).
enum class Answer { No, Yes };

}  // namespace tenji
