# 300 documents under long names that share their start, so that their 8.3 names hardly tell
# them apart.
source "$(dirname "$0")/../base_document.bash"
for n in $(seq -w 1 300); do
  base_document "図形の練習 $n.BSE" "n$n"
done
