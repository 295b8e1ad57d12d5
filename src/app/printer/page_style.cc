#include "app/printer/page_style.hh"

namespace tenji {

std::string_view PrinterPageStyle() {
  // The classes are the ones PAPPL's page header, navigation, forms and tables use.
  return R"css(
body { background: #fff; color: #111; font-family: system-ui, "Noto Sans CJK JP", "IPAGothic",
  "Hiragino Sans", "Yu Gothic", sans-serif; font-size: 16px; line-height: 1.5; margin: 0; }
code, kbd, pre, tt, textarea { font-family: ui-monospace, "DejaVu Sans Mono", monospace; }
pre { white-space: pre-wrap; }
img { max-width: 100%; height: auto; }
a { color: #0645ad; }
a:focus, button:focus, input:focus, select:focus, textarea:focus { outline: 3px solid #f0a000; }

.header { background: #1a1a1a; color: #fff; width: 100%; }
.header2 { background: #3a3a3a; color: #fff; width: 100%; }
div.nav { display: flex; flex-wrap: wrap; align-items: center; gap: 2px 4px; margin: 0 auto;
  max-width: 1200px; padding: 4px 8px; }
div.nav img { height: 32px; width: 32px; vertical-align: middle; }
.header a.btn, .header a.btn:visited, .header2 a.btn, .header2 a.btn:visited { color: #fff;
  text-decoration: none; padding: 6px 10px; border-radius: 4px; }
.header a.btn:hover, .header2 a.btn:hover { background: #555; }
.header span.active, .header2 span.active { background: #fff; color: #111; padding: 6px 10px;
  border-radius: 4px; }
span.spacer { flex: 1; }

.content { margin: 0 auto; max-width: 1200px; padding: 8px 16px 32px; }
form { margin: 0; }
div.btn { margin: 8px 0; }
.content a.btn, .content a.btn:visited, button, input[type=submit] { background: #1a56a8;
  border: 1px solid #124080; border-radius: 4px; color: #fff; cursor: pointer; display: inline-block;
  font: inherit; margin: 2px 4px 2px 0; padding: 6px 14px; text-decoration: none; }
.content a.btn:hover, button:hover, input[type=submit]:hover { background: #124080; }
input[type=email], input[type=number], input[type=password], input[type=tel], input[type=text],
select, textarea { border: 1px solid #888; border-radius: 4px; font: inherit; max-width: 100%;
  padding: 4px 6px; box-sizing: border-box; }
input[type=number] { width: 7em; }
input:disabled, select:disabled, textarea:disabled { background: #eee; color: #555; }
textarea { width: 100%; }
div.switch, label.switch { display: inline-block; }
img.password-show, img.password-hide { display: none; }

div.log pre, div.log { background: #f4f4f4; border: 1px solid #ccc; font-size: 14px; overflow: auto;
  padding: 8px; }
div.pager { margin: 8px 0; }
.footer { background: #f0f0f0; color: #333; font-size: 14px; padding: 12px 16px; text-align: center; }
.footer a { color: #333; }

.row { display: flex; flex-wrap: wrap; gap: 0 24px; }
.row [class^="col-"] { flex: 1 1 300px; min-width: 0; }
.col-12 { flex-basis: 100%; }
h1, h2, h3 { line-height: 1.25; }
h1.title, h2.title { margin: 16px 0 8px; }
.title a.btn, .title a.btn:visited { font-size: 14px; vertical-align: middle; }
.banner { background: #fff4d6; border: 1px solid #e0c060; border-radius: 4px; padding: 8px 12px; }
.shaded { background: #f4f4f4; }
span.badge { background: #555; border-radius: 8px; color: #fff; font-size: 13px; padding: 1px 8px; }
span.bar { background: #1a56a8; display: inline-block; height: 12px; }
img.idle, img.processing, img.stopped { height: 16px; width: 16px; vertical-align: middle; }

table.form { border-collapse: collapse; margin: 8px 0; }
table.form th { font-weight: bold; padding: 4px 12px 4px 0; text-align: right; vertical-align: top; }
table.form td { padding: 4px 0; vertical-align: top; }
table.list { border-collapse: collapse; margin: 8px 0; width: 100%; }
table.list th { background: #3a3a3a; color: #fff; padding: 6px 8px; text-align: left; }
table.list td { border-bottom: 1px solid #ddd; padding: 6px 8px; vertical-align: top; }
table.list tr:nth-child(even) { background: #f7f7f7; }
table.meter { border-collapse: collapse; }
table.meter td, table.meter th { padding: 2px 6px; }
iframe#map { border: none; height: 240px; width: 100%; }

@media (max-width: 600px) {
  table.form th { display: block; padding-bottom: 0; text-align: left; }
  table.form td { display: block; }
}
)css";
}

}  // namespace tenji
