#!/usr/bin/env bash
# The Debian package: cpack builds it from this build folder; its contents and dependencies are
# checked with dpkg-deb; it is unpacked into a throwaway root; the database plan from the package
# is deployed with the package's command; the host from the package opens the screen on it.
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"; db="pkg_$$"
limpa() { psql -X -q -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" >/dev/null 2>&1 || true; rm -rf "$tmp"; }
trap limpa EXIT
falha() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log" >&2; falha "cpack failed"; }
deb="$(ls "$tmp"/out/quaro-suprimentos_*.deb)"

# ---- contents -----------------------------------------------------------------------------------
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' > "$tmp/conteudo"
for f in /usr/lib/quaro-suprimentos/libquaro_suprimentos.so /usr/lib/quaro-suprimentos/quaro_host \
         /usr/bin/quaro-suprimentos /usr/bin/quaro-suprimentos-db \
         /usr/share/quaro-suprimentos/db/sqitch.plan /usr/share/quaro-suprimentos/db/sqitch.conf \
         /usr/share/quaro-suprimentos/db/deploy.sh /usr/share/quaro-suprimentos/db/deploy/privilegios.sql \
         /usr/share/quaro-suprimentos/db/revert/privilegios.sql /usr/share/quaro-suprimentos/db/verify/privilegios.sql \
         /usr/share/doc/quaro-suprimentos/README.md; do
  grep -qx "$f" "$tmp/conteudo" || falha "the package lacks $f"
done
while read -r change; do
  for parte in deploy revert verify; do
    grep -qx "/usr/share/quaro-suprimentos/db/$parte/$change.sql" "$tmp/conteudo" || falha "the package lacks $parte/$change.sql"
  done
done < <(grep -v -E '^(%|@|#|$)' "$(dirname "$0")/../../db/sqitch.plan" | cut -d' ' -f1)
if grep -E '/(tests?|bench)/|test_|\.cpp$' "$tmp/conteudo"; then falha "the package carries tests or sources"; fi

# ---- dependencies: the libraries the binaries link and what the scripts run, each known to apt ---
depende="$(dpkg-deb -f "$deb" Depends)"
for d in libqt6widgets6 libqt6printsupport6 libpq5 libc6 sqitch libdbd-pg-perl postgresql-client qt6-translations-l10n; do
  grep -q "$d" <<<"$depende" || falha "Depends lacks $d: $depende"
done
tr ',' '\n' <<<"$depende" | while read -r grupo; do
  [ -n "$grupo" ] || continue
  ok=""
  for alternativa in $(tr '|' '\n' <<<"$grupo" | sed -E 's/\(.*\)//; s/ //g'); do
    if dpkg-query -W -f='${Status}' "$alternativa" 2>/dev/null | grep -q 'install ok installed' \
       || apt-cache show "$alternativa" >/dev/null 2>&1; then ok=1; fi
  done
  [ -n "$ok" ] || falha "no package provides the dependency '$grupo'"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || falha "wrong architecture"

# ---- unpacked into a throwaway root, used from there ----------------------------------------------
raiz="$tmp/raiz"
dpkg-deb -x "$deb" "$raiz"
createdb "$db"
psql -X -q -d "$db" -c "ALTER DATABASE $db SET search_path = \"\$user\", public, oracle" >/dev/null
"$raiz/usr/bin/quaro-suprimentos-db" "$db" >"$tmp/deploy.log" 2>&1 || { cat "$tmp/deploy.log" >&2; falha "the packaged plan did not deploy"; }
for f in "$raiz"/usr/share/quaro-suprimentos/db/sample/*.sql; do psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$f" >/dev/null; done
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp"
PGUSER=quaro_admin LD_DEBUG=files "$raiz/usr/bin/quaro-suprimentos" --database "$db" --close-after 300 \
  --screenshot "$tmp/tela" >"$tmp/host.log" 2>&1 || { tail -20 "$tmp/host.log" >&2; falha "the packaged host failed"; }
grep -q "file=$raiz/usr/lib/quaro-suprimentos/libquaro_suprimentos.so" "$tmp/host.log" \
  || falha "the packaged host did not load the packaged module"
ls "$tmp"/tela*.png >/dev/null 2>&1 || { tail -20 "$tmp/host.log" >&2; falha "no window of the module was shown"; }
echo "ok: $(basename "$deb") installs the module, the host and the plan; the host opened the screen"
