#!/usr/bin/env bash
# Checks a built Debian package of KlarVis as a desktop would see it:
#  - the program, the desktop entry, the metainfo and the icon (SVG and PNG sizes) are in it, under
#    one id, and the entry and metainfo pass desktop-file-validate and appstreamcli;
#  - its Depends list covers every library the program links, every QML module that src/qml
#    imports, with the modules those import in turn, Qt's own translations of the program's
#    languages, the X11 and Wayland platforms and the TLS certificates;
#  - the entry and the metainfo carry their name, generic name, comment and summary in every
#    language of the program;
#  - the program runs its QML compiled ahead of time, as the tests run it;
#  - it has a manual page, and lintian finds no error in it (copyright, changelog, maintainer,
#    description, stripped program ...) and the program carries Debian's hardening.
#
#   scripts/check-package.sh PACKAGE.deb
#   KLARVIS_PACKAGE_HARDENED=0  the program comes from a Debug build (the sanitizer suite's), which
#                               is built without the hardening: its notes are shown, not failed
#
# Needs the build's packages installed (scripts/install-deps.sh): ownership is asked of dpkg.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
package=${1:?Paket fehlt: scripts/check-package.sh PACKAGE.deb}
png_sizes=(16 22 24 32 48 64 128 256 512)

failures=0
fail() {
  echo "FEHLER: $*" >&2
  failures=$((failures + 1))
}

work=$(mktemp -d "${TMPDIR:-/tmp}/klarvis-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$package" "$root"
dpkg-deb -c "$package" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/files"

has_file() { grep -qxF "$1" "$work/files"; }

# --- Desktop entry, metainfo, icons --------------------------------------------------------------
entries=$(grep -E '^/usr/share/applications/[^/]+\.desktop$' "$work/files" || true)
if [ "$(printf '%s\n' "$entries" | grep -c .)" -ne 1 ]; then
  fail "genau ein Desktop-Eintrag erwartet, gefunden: ${entries:-keiner}"
  id=""
else
  id=$(basename "$entries" .desktop)
fi

if [ -n "$id" ]; then
  entry=$root/usr/share/applications/$id.desktop
  metainfo=$root/usr/share/metainfo/$id.metainfo.xml
  has_file /usr/bin/klarvis || fail "/usr/bin/klarvis fehlt"
  has_file "/usr/share/metainfo/$id.metainfo.xml" || fail "Metainfo /usr/share/metainfo/$id.metainfo.xml fehlt"
  has_file "/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "SVG-Symbol für $id fehlt"
  for size in "${png_sizes[@]}"; do
    png=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    if ! has_file "$png"; then
      fail "Symbol $png fehlt"
      continue
    fi
    # Width and height stand big-endian at bytes 16 to 23 of a PNG.
    read -r width height < <(od -An -j16 -N8 -tu1 "$root$png" |
      awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png ist ${width}x${height}"
  done

  # A hint too (say, two main categories, so the entry shows in two menus) is a fault to mend.
  if ! validation=$(desktop-file-validate "$entry" 2>&1) || [ -n "$validation" ]; then
    fail "desktop-file-validate hat Einwände gegen $id.desktop: $validation"
  fi
  value() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
  [ "$(value Icon)" = "$id" ] || fail "Icon=$(value Icon), erwartet $id"
  [ "$(value Exec | cut -d' ' -f1)" = klarvis ] || fail "Exec=$(value Exec) startet nicht klarvis"
  [ "$(value Terminal)" = false ] || fail "Terminal=false fehlt"
  [ "$(value Categories)" = "Science;Astronomy;" ] || fail "Categories=$(value Categories)"
  [ -n "$(value StartupWMClass)" ] || fail "StartupWMClass fehlt"

  languages="de $(ls "$source_dir"/i18n/*.ts | xargs -n1 basename | sed 's/\.ts$//' | grep -vx en | xargs)"
  for language in $languages; do
    for key in Name GenericName Comment; do
      [ -n "$(value "$key\[$language\]")" ] || fail "$key[$language] fehlt im Desktop-Eintrag"
    done
    if [ -f "$metainfo" ]; then
      grep -qF "<summary xml:lang=\"$language\">" "$metainfo" || fail "summary xml:lang=$language fehlt in der Metainfo"
    fi
  done

  if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli lehnt die Metainfo ab"
    grep -qF "<id>$id</id>" "$metainfo" || fail "Metainfo trägt nicht die Id $id"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
      fail "Metainfo startet nicht $id.desktop"
  fi
fi

# --- Depends -------------------------------------------------------------------------------------
depends=$(dpkg-deb -f "$package" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/:.*//; s/[[:space:]]//g' | grep . | sort -u)
echo "$depends" >"$work/depends"
in_depends() { grep -qxF "$1" "$work/depends"; }

# What the package needs at run time, one "what<TAB>installed file" a line; the packages owning
# those files must be in Depends.
needs=$work/needs
: >"$needs"

# Libraries the program links directly: "name => path (address)", or for the loader "path (address)".
binary=$root/usr/bin/klarvis
if [ -f "$binary" ]; then
  ldd "$binary" >"$work/ldd"
  while read -r needed; do
    path=$(awk -v n="$needed" '
      $2 == "=>" && $1 == n { print $3; exit }
      $2 != "=>" && $1 ~ ("/" n "$") { print $1; exit }' "$work/ldd")
    if [ -z "$path" ] || [ "$path" = "not" ]; then
      fail "$needed wird nicht gefunden"
    else
      printf '%s\t%s\n' "$needed" "$path" >>"$needs"
    fi
  done < <(objdump -p "$binary" | awk '/NEEDED/ {print $2}')
  # The QML is the code the suite runs: compiled ahead of time to C++, which calls the engine's
  # interface for such code; a program of QML bytecode alone calls none of it.
  aot_calls=$(nm -D --undefined-only "$binary" | grep -c 'QQmlPrivate18AOTCompiledContext' || true)
  [ "$aot_calls" -gt 0 ] || fail "das Programm hat sein QML nur als Bytecode, nicht vorab kompiliert wie in den Tests"
fi

# QML modules: every import of src/qml and, from there on, what each module's qmldir and own QML
# files import. The file and folder dialogs of QtQuick.Dialogs come from its quickimpl module,
# which the plugin loads without declaring it.
qml_dir=$(qtpaths6 --query QT_INSTALL_QML)
declare -A seen=()
queue=()
add_module() {
  [ -n "${seen[$1]:-}" ] && return
  seen[$1]=1
  queue+=("$1")
}
shopt -s nullglob
imports_in() {
  [ $# -eq 0 ] || sed -n 's/^[[:space:]]*import[[:space:]]\+\([A-Za-z_][A-Za-z0-9_.]*\).*/\1/p' "$@"
}
while read -r module; do
  [ "$module" = KlarVis ] || add_module "$module"
done < <(imports_in "$source_dir"/src/qml/*/*.qml | sort -u)

while [ ${#queue[@]} -gt 0 ]; do
  module=${queue[0]}
  queue=("${queue[@]:1}")
  folder=$qml_dir/${module//.//}
  if [ ! -f "$folder/qmldir" ]; then
    fail "QML-Modul $module ist nicht installiert"
    continue
  fi
  printf 'QML-Modul %s\t%s\n' "$module" "$folder/qmldir" >>"$needs"
  while read -r next; do
    add_module "$next"
  done < <({
    sed -n 's/^\(import\|depends\)[[:space:]]\+\([A-Za-z_][A-Za-z0-9_.]*\).*/\2/p' "$folder/qmldir"
    imports_in "$folder"/*.qml "$folder"/+*/*.qml "$folder"/qml/*.qml "$folder"/qml/+*/*.qml
    if [ "$module" = QtQuick.Dialogs ]; then echo QtQuick.Dialogs.quickimpl; fi
  } | sort -u)
done

# Qt's own texts (file and colour dialogs, standard buttons) in every language the program speaks
# but Qt's English source: the catalogues the interface installs from Qt's translation folder.
qt_translations=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)
for language in de $(ls "$source_dir"/i18n/*.ts | xargs -n1 basename | sed 's/\.ts$//' | grep -vx en); do
  # Qt ships no qtdeclarative catalogue for some languages; qtbase's is always there.
  for catalogue in qtbase qtdeclarative; do
    file=$qt_translations/${catalogue}_$language.qm
    if [ -f "$file" ]; then
      printf 'Qt-Übersetzung %s\t%s\n' "${catalogue}_$language" "$file" >>"$needs"
    elif [ "$catalogue" = qtbase ]; then
      fail "Qt-Übersetzung $file ist nicht installiert"
    fi
  done
done

# The platforms the program starts on: an X11 and a Wayland desktop.
qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
for platform in xcb wayland-generic; do
  printf 'Qt-Plattform %s\t%s\n' "$platform" "$qt_plugins/platforms/libq$platform.so" >>"$needs"
done

# The certificates the service's TLS connections are checked against. The bundle libcurl reads is
# assembled on the machine, so no package owns it: the folder of the certificates it is made of
# stands for it.
printf 'CA-Zertifikate (%s)\t%s\n' "$(curl-config --ca)" /usr/share/ca-certificates >>"$needs"

# Owners, asked of dpkg once: a file is listed under the path its package installed, with or
# without the /usr prefix (merged /usr), or under the real file behind a link.
variants() { printf '%s\n' "$1" "${1#/usr}" "/usr$1" "$(readlink -f "$1")"; }
declare -A owner=()
while IFS= read -r line; do
  owner[${line#*: }]=${line%%[:,]*}
done < <(cut -f2 "$needs" | while read -r path; do variants "$path"; done | sort -u |
  xargs -d '\n' dpkg-query -S 2>/dev/null | grep -v '^diversion' || true)

while IFS=$'\t' read -r what path; do
  found=""
  while read -r candidate; do
    found=${owner[$candidate]:-}
    [ -n "$found" ] && break
  done < <(variants "$path")
  if [ -z "$found" ]; then
    fail "$what ($path) gehört keinem Paket"
  elif ! in_depends "$found"; then
    fail "Depends fehlt $found (für $what)"
  fi
done <"$needs"

# --- Debian's policy -----------------------------------------------------------------------------
has_file /usr/share/man/man1/klarvis.1.gz || fail "Handbuchseite /usr/share/man/man1/klarvis.1.gz fehlt"
# lintian's errors fail the check, and so do its notes on what Debian's build gives each of its
# packages (the hardening of dpkg-buildflags, dh_strip's removed sections); the rest is shown.
lintian --display-info --fail-on error "$package" >"$work/lintian" 2>&1 || fail "lintian findet Fehler"
cat "$work/lintian"
tags=(binary-has-unneeded-section)
if [ "${KLARVIS_PACKAGE_HARDENED:-1}" != 0 ]; then
  tags+=(hardening-no-relro hardening-no-bindnow hardening-no-fortify-functions)
fi
for tag in "${tags[@]}"; do
  if grep -qw -- "$tag" "$work/lintian"; then fail "lintian: $tag"; fi
done

if [ "$failures" -gt 0 ]; then
  echo "$package: $failures Fehler" >&2
  exit 1
fi
echo "$package: Desktop-Eintrag, Metainfo, Symbole, Depends und Debians Regeln in Ordnung (Id $id)"
