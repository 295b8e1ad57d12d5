#include "app/printer/printer_strings.hh"

namespace tenji {
namespace {

constexpr const char* kEnglish = R"strings("tenji-margin" = "Left margin (cells)";
"tenji-pen" = "Character pen";
"tenji-pen.standard" = "Standard (SP1)";
"tenji-pen.large" = "Large (SP3)";
"tenji-pen.small" = "Small (SP2)";
"tenji-indent" = "Indent check (BES)";
"tenji-indent.off" = "Off";
"tenji-indent.line-start" = "Indents start the lines";
"tenji-indent.line-end" = "Indents end the lines";
"tenji-line-layout" = "Line layout";
"tenji-line-layout.auto" = "As the device is connected";
"tenji-line-layout.parallel" = "Parallel port (CR LF, 80 columns)";
"tenji-line-layout.serial" = "Serial line (CR)";
"tenji-line-layout.file" = "File (CR LF)";
"Preview" = "Preview";
"Document" = "Document";
"Start page" = "Start page";
"End page (0: the last)" = "End page (0: the last)";
"Show the pages" = "Show the pages";
"Emboss" = "Emboss";
"Page" = "Page";
)strings";

constexpr const char* kJapanese = R"strings("tenji-margin" = "左余白数";
"tenji-pen" = "文字ペン";
"tenji-pen.standard" = "標準 (SP1)";
"tenji-pen.large" = "大 (SP3)";
"tenji-pen.small" = "小 (SP2)";
"tenji-indent" = "インデントを確認する (BES)";
"tenji-indent.off" = "確認しない";
"tenji-indent.line-start" = "行頭";
"tenji-indent.line-end" = "行末";
"tenji-line-layout" = "行の形式";
"tenji-line-layout.auto" = "出力先に合わせる";
"tenji-line-layout.parallel" = "パラレル (CR LF, 80桁)";
"tenji-line-layout.serial" = "シリアル (CR)";
"tenji-line-layout.file" = "ファイル (CR LF)";
"Preview" = "プレビュー";
"Document" = "文書";
"Start page" = "開始ページ";
"End page (0: the last)" = "終了ページ (0: 最後まで)";
"Show the pages" = "ページを表示";
"Emboss" = "印刷実行";
"Page" = "ページ";
"Resolution" = "解像度";
)strings";

}  // namespace

void AddPrinterStrings(pappl_system_t* system) {
  papplSystemAddStringsData(system, "/tenjiplot-en.strings", "en", kEnglish);
  papplSystemAddStringsData(system, "/tenjiplot-ja.strings", "ja", kJapanese);
}

}  // namespace tenji
