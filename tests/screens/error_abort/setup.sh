source "$(dirname "$0")/../base_document.bash"
base_document DOC.BSE "ABC"
