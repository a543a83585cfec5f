#!/usr/bin/env bash
# Brings the translation sources (translations/velkaro_LANG.ts) up to date with the texts the
# code marks for translation (Velkaro::tr and QT_TRANSLATE_NOOP("Velkaro", ...)): new texts
# come in unfinished, texts the code no longer has go. Translate the unfinished ones (Qt
# Linguist, or by hand), then build: lrelease compiles them into the program.
#   tools/update_translations.sh [LANG...]    (default: de fr es)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "update_translations: needs lupdate (Debian's qt6-l10n-tools)" >&2; exit 1; }
languages=("$@")
[ "${#languages[@]}" -gt 0 ] || languages=(de fr es)
for language in "${languages[@]}"; do
    "$lupdate" -silent -no-obsolete -I "$root/src" -locations none -source-language en -target-language "$language" \
        "$root/src/framework" "$root/src/scene" "$root/src/shell" "$root/src/guide" \
        -ts "$root/translations/velkaro_$language.ts"
done
