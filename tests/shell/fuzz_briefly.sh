# Keeps the fuzz targets working; `./run fuzz` runs them in earnest.
. "$(dirname "$0")/lib/common.sh"
for target in $("$1/fuzz"); do "$1/fuzz" "$target" 1; done
