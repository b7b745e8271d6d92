#!/usr/bin/env bash
# The two Debian packages, as cpack builds them from this build folder: their control fields,
# contents and dependencies (the client links no test library, the plan pulls no Qt); both
# installed with dpkg into a throwaway root; the plan deployed and upgraded there with the
# packaged command, and its refusals; the packaged host's command line without a display
# (--help, --version, an export, an import --check-only, wrong options) and its screen offscreen.
#   test_pacote.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"; fonte="$2"
versao="$(sed -n 's/^project(quaro_suprimentos VERSION \([0-9.]*\).*/\1/p' "$fonte/CMakeLists.txt")"
tmp="$(mktemp -d)"; db="pkg_$$"
bancos=("$db" "${db}_falha")
limpa() {
  for b in "${bancos[@]}"; do psql -X -q -d postgres -c "DROP DATABASE IF EXISTS $b WITH (FORCE)" >/dev/null 2>&1 || true; done
  psql -X -q -d postgres -c "DROP ROLE IF EXISTS ${db}_intruso" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap limpa EXIT
falha() { echo "FAIL: $*" >&2; exit 1; }
# `espera RC DESCRIPTION COMMAND...`: runs COMMAND (output in $tmp/saida, $tmp/erro), checks its exit code.
espera() {
  local rc_esperado="$1" descricao="$2"; shift 2
  local rc=0
  "$@" >"$tmp/saida" 2>"$tmp/erro" || rc=$?
  [ "$rc" -eq "$rc_esperado" ] || { cat "$tmp/saida" "$tmp/erro" >&2; falha "$descricao: exit code $rc, expected $rc_esperado"; }
}
contem() { grep -qF -- "$2" "$tmp/$1" || { cat "$tmp/saida" "$tmp/erro" >&2; falha "$3"; }; }

(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log" >&2; falha "cpack failed"; }
arq="$(dpkg --print-architecture)"
privado="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/quaro-suprimentos"
cliente="$tmp/out/quaro-suprimentos_${versao}_${arq}.deb"
plano="$tmp/out/quaro-suprimentos-db_${versao}_all.deb"
[ -f "$cliente" ] && [ -f "$plano" ] || { ls "$tmp/out" >&2; falha "cpack did not make the client and the plan packages of $versao"; }
[ "$(ls "$tmp"/out/*.deb | wc -l)" -eq 2 ] || { ls "$tmp/out" >&2; falha "cpack made more than the two packages"; }

# ---- control fields --------------------------------------------------------------------------------
for deb in "$cliente" "$plano"; do
  nome="$(dpkg-deb -f "$deb" Package)"
  [ "$(dpkg-deb -f "$deb" Version)" = "$versao" ] || falha "$nome: version $(dpkg-deb -f "$deb" Version), expected $versao"
  dpkg-deb -f "$deb" Description > "$tmp/descricao"
  resumo="$(head -1 "$tmp/descricao")"
  [ -n "$resumo" ] && [ "${#resumo}" -le 80 ] || falha "$nome: summary '$resumo'"
  [ "$(wc -l < "$tmp/descricao")" -ge 3 ] || falha "$nome: no long description"
  if grep -q ';' "$tmp/descricao"; then cat "$tmp/descricao" >&2; falha "$nome: words joined by ';' in the Description"; fi
  if tail -n +2 "$tmp/descricao" | grep -qvE '^ [^ ]'; then cat "$tmp/descricao" >&2; falha "$nome: a long description line is not indented once"; fi
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || falha "$nome: no Maintainer"
done
[ "$(dpkg-deb -f "$cliente" Package)" = quaro-suprimentos ] || falha "the client package is named $(dpkg-deb -f "$cliente" Package)"
[ "$(dpkg-deb -f "$plano" Package)" = quaro-suprimentos-db ] || falha "the plan package is named $(dpkg-deb -f "$plano" Package)"
[ "$(dpkg-deb -f "$cliente" Architecture)" = "$arq" ] || falha "the client's architecture is not $arq"
[ "$(dpkg-deb -f "$plano" Architecture)" = all ] || falha "the plan's architecture is not all"
# The plan and its command came in the client's package up to 1.1: the upgrade replaces them.
grep -q 'quaro-suprimentos (<<' <<<"$(dpkg-deb -f "$plano" Replaces)" || falha "the plan package does not replace the earlier single package"
# Nothing to run at install or removal (the module is a private plug-in: no ldconfig).
for deb in "$cliente" "$plano"; do
  membros="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's#^\./##' | grep -v '^$' | sort | tr '\n' ' ')"
  [ "$membros" = "control md5sums " ] || falha "$(dpkg-deb -f "$deb" Package) carries maintainer scripts: $membros"
done

# ---- contents -------------------------------------------------------------------------------------
lista() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's#^\./#/#; s#/$##' | grep -v '^/\?$'; }
lista "$cliente" > "$tmp/cliente.lst"
lista "$plano" > "$tmp/plano.lst"
tem() {   # tem LIST PATH...
  local l="$1"; shift
  for f in "$@"; do grep -qx "$f" "$tmp/$l.lst" || falha "the $l package lacks $f"; done
}
tem cliente $privado/libquaro_suprimentos.so $privado/quaro_host \
  /usr/bin/quaro-suprimentos /usr/share/man/man1/quaro-suprimentos.1.gz \
  /usr/share/doc/quaro-suprimentos/copyright /usr/share/doc/quaro-suprimentos/changelog.gz \
  /usr/share/doc/quaro-suprimentos/README.md /usr/share/doc/quaro-suprimentos/parametros_json.md
tem plano /usr/bin/quaro-suprimentos-db /usr/share/man/man1/quaro-suprimentos-db.1.gz \
  /usr/share/doc/quaro-suprimentos-db/copyright /usr/share/doc/quaro-suprimentos-db/changelog.gz \
  /usr/share/quaro-suprimentos/db/sqitch.plan /usr/share/quaro-suprimentos/db/sqitch.conf \
  /usr/share/quaro-suprimentos/db/deploy.sh
while read -r change; do
  for parte in deploy revert verify; do tem plano "/usr/share/quaro-suprimentos/db/$parte/$change.sql"; done
done < <(grep -v -E '^(%|@|#|$)' "$fonte/db/sqitch.plan" | cut -d' ' -f1)
# Each package only what it is for; sample data, the demo, the loader, the generator, tests and
# sources in neither.
if grep -E '^/usr/share/quaro-suprimentos|^/usr/bin/quaro-suprimentos-db' "$tmp/cliente.lst"; then falha "the client carries the plan"; fi
if grep -E '^/usr/lib/|^/usr/bin/quaro-suprimentos$' "$tmp/plano.lst"; then falha "the plan carries the client"; fi
if cat "$tmp/cliente.lst" "$tmp/plano.lst" \
   | grep -E '/sample(/|$)|/(load|demo)\.sh$|/generator(/|$)|/gera(_volume)?\.(sh|sql)$|/(tests?|bench)(/|$)|test_|\.(cpp|h)$'; then
  falha "a package carries sample data, the demo, the loader, the generator, tests or sources"
fi

raiz="$tmp/raiz"
dpkg-deb -x "$cliente" "$tmp/x-cliente"; dpkg-deb -x "$plano" "$tmp/x-plano"
[ "$(readlink "$tmp/x-cliente/usr/bin/quaro-suprimentos")" = "..${privado#/usr}/quaro_host" ] \
  || falha "/usr/bin/quaro-suprimentos is not a link to the host beside the module"
for pagina in "$tmp/x-cliente/usr/share/man/man1/quaro-suprimentos.1.gz" "$tmp/x-plano/usr/share/man/man1/quaro-suprimentos-db.1.gz"; do
  zcat "$pagina" | grep -q '^\.SH EXIT STATUS' || falha "$(basename "$pagina") has no exit codes"
  zcat "$pagina" | grep -q "$versao" || falha "$(basename "$pagina") does not name version $versao"
done
for pacote in cliente:quaro-suprimentos plano:quaro-suprimentos-db; do
  doc="$tmp/x-${pacote%%:*}/usr/share/doc/${pacote#*:}"
  grep -q '^License: ' "$doc/copyright" && grep -q '^Copyright: ' "$doc/copyright" || falha "${pacote#*:}: copyright without Copyright or License"
  zcat "$doc/changelog.gz" > "$tmp/changelog"
  [ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$versao" ] || falha "${pacote#*:}: the changelog's last entry is not $versao"
done
# Nothing of the build or source folders is left in what is installed (library search paths,
# file names): the installed program finds its module beside itself.
for pasta in "$(cd "$build" && pwd -P)" "$(cd "$fonte" && pwd -P)"; do
  if grep -rlaF "$pasta" "$tmp/x-cliente" "$tmp/x-plano"; then falha "a packaged file names $pasta"; fi
done

# ---- dependencies -------------------------------------------------------------------------------------
depende_cliente="$(dpkg-deb -f "$cliente" Depends)"
depende_plano="$(dpkg-deb -f "$plano" Depends)"
for d in libqt6widgets6 libqt6printsupport6 libpq5 libc6 qt6-translations-l10n; do
  grep -q "$d" <<<"$depende_cliente" || falha "the client's Depends lacks $d: $depende_cliente"
done
for d in sqitch libdbd-pg-perl postgresql-client; do
  grep -q "$d" <<<"$depende_plano" || falha "the plan's Depends lacks $d: $depende_plano"
done
if grep -qiE 'test' <<<"$depende_cliente"; then falha "the client depends on a test library: $depende_cliente"; fi
for binario in "$tmp/x-cliente$privado/quaro_host" "$tmp/x-cliente$privado/libquaro_suprimentos.so"; do
  if readelf -d "$binario" | grep -i 'NEEDED.*test'; then falha "$(basename "$binario") links a test library"; fi
  if readelf -d "$binario" | grep -E 'R(UN)?PATH'; then falha "$(basename "$binario") keeps a library search path"; fi
done
if grep -qiE 'qt|gtk|mesa|libgl|x11' <<<"$depende_plano"; then falha "the plan depends on a graphical library: $depende_plano"; fi
# Everything apt would install for the plan (with what it recommends, as apt does): no Qt, GTK or Mesa.
tr ',|' '\n\n' <<<"$depende_plano" | sed -E 's/\(.*\)//; s/ //g' | grep -v '^$' > "$tmp/plano.dep"
apt-cache depends --recurse --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances \
  $(cat "$tmp/plano.dep") 2>/dev/null | grep -v '^ ' | sort -u > "$tmp/plano.fecho"
grep -qx sqitch "$tmp/plano.fecho" && grep -qx libpq5 "$tmp/plano.fecho" || falha "apt cannot resolve the plan's dependencies"
if grep -E '^(libqt|qt6-|libgtk|mesa-|libgl1|libegl|libx11)' "$tmp/plano.fecho"; then
  falha "installing the plan would pull a graphical library"
fi
for depende in "$depende_cliente" "$depende_plano"; do
  tr ',' '\n' <<<"$depende" | while read -r grupo; do
    [ -n "$grupo" ] || continue
    ok=""
    for alternativa in $(tr '|' '\n' <<<"$grupo" | sed -E 's/\(.*\)//; s/ //g'); do
      if dpkg-query -W -f='${Status}' "$alternativa" 2>/dev/null | grep -q 'install ok installed' \
         || apt-cache show "$alternativa" >/dev/null 2>&1; then ok=1; fi
    done
    [ -n "$ok" ] || falha "no package provides the dependency '$grupo'"
  done
done

# ---- both installed into a throwaway root ----------------------------------------------------------------
# dpkg refuses a file that both packages carry; the dependencies live outside this root.
mkdir -p "$raiz/var/lib/dpkg/info" "$raiz/var/lib/dpkg/updates"
touch "$raiz/var/lib/dpkg/status" "$raiz/var/lib/dpkg/available"
dpkg --root="$raiz" --force-depends --force-not-root --log=/dev/null -i "$cliente" "$plano" >"$tmp/dpkg.log" 2>&1 \
  || { cat "$tmp/dpkg.log" >&2; falha "dpkg could not install both packages"; }
[ "$(dpkg --root="$raiz" -l quaro-suprimentos quaro-suprimentos-db 2>/dev/null | grep -c '^ii')" -eq 2 ] \
  || falha "dpkg does not list both packages as installed"

# ---- the packaged deploy command -------------------------------------------------------------------------
implanta="$raiz/usr/bin/quaro-suprimentos-db"
espera 0 "quaro-suprimentos-db --help" env PGHOST=/nonexistent "$implanta" --help
contem saida "Usage: quaro-suprimentos-db" "--help shows no usage"
contem saida "Exit codes:" "--help lists no exit codes"
espera 0 "--help after a database name" env PGHOST=/nonexistent "$implanta" "$db" --help
contem saida "Usage: quaro-suprimentos-db" "--help after a database name is taken for a change"
espera 2 "quaro-suprimentos-db without arguments" "$implanta"
contem erro "Usage: quaro-suprimentos-db" "without arguments there is no usage"
if grep -qi 'unbound' "$tmp/erro"; then falha "without arguments: $(cat "$tmp/erro")"; fi
espera 2 "an unknown option" "$implanta" --to-nowhere "$db"
contem erro "unknown option '--to-nowhere'" "an unknown option is not named"
espera 0 "quaro-suprimentos-db --version" "$implanta" --version
contem saida "quaro-suprimentos-db $versao (plan: @" "--version does not name the version and the plan's release"
espera 1 "a database that does not exist" "$implanta" "${db}_inexistente"
contem erro "cannot connect to the database '${db}_inexistente'" "no connection is not told"
contem erro "does not exist" "the server's reason is not shown"
# A PATH without sqitch (the rest of what the command runs is there).
mkdir "$tmp/sem_sqitch"
for programa in bash env psql perl awk sed grep tr cat mktemp rm dirname basename readlink; do
  ln -s "$(command -v "$programa")" "$tmp/sem_sqitch/$programa"
done
espera 3 "no sqitch" env PATH="$tmp/sem_sqitch" "$implanta" "$db"
contem erro "sqitch is not installed" "a missing sqitch is not told"

createdb "$db"
psql -X -q -d "$db" -c "ALTER DATABASE $db SET search_path = \"\$user\", public, oracle" >/dev/null
psql -X -q -d postgres -c "CREATE ROLE ${db}_intruso LOGIN" >/dev/null
espera 4 "a login neither superuser nor owner" env PGUSER="${db}_intruso" "$implanta" "$db"
contem erro "may not deploy into '$db'" "a login without the right is not refused by name"
[ "$(psql -X -A -t -d "$db" -c "select to_regclass('sqitch.changes') is null")" = t ] || falha "the refused login deployed something"

# The first release, then the upgrade to the whole plan: each run says from which version to which.
ultima_v10="$(awk '/^@v1.0 / { print ultima; exit } /^[^%#@[:space:]]/ { ultima = $1 }' "$fonte/db/sqitch.plan")"
n_v10="$(awk '/^@v1.0 / { exit } /^[^%#@[:space:]]/ { n++ } END { print n }' "$fonte/db/sqitch.plan")"
n_todas="$(grep -cvE '^(%|@|#|$)' "$fonte/db/sqitch.plan")"
espera 0 "deploy up to @v1.0" "$implanta" "$db" @v1.0
contem saida "'$db' had no change of the plan and is now at @v1.0: $n_v10 changes deployed and verified" "the first release's summary"
contem saida "  + $ultima_v10" "the summary does not list the changes"
espera 0 "upgrade to the whole plan" "$implanta" "$db"
contem saida "'$db' was at @v1.0 and is now at " "the upgrade's summary does not say where it started"
contem saida ": $((n_todas - n_v10)) change" "the upgrade's summary does not count the changes it deployed"
if grep -qF "  + $ultima_v10" "$tmp/saida"; then falha "the upgrade lists a change of @v1.0 as deployed again"; fi
espera 0 "a second run" "$implanta" "$db"
contem saida "nothing to deploy" "a database that has everything is not told so"
[ "$(psql -X -A -t -d "$db" -c "select count(*) from sqitch.changes")" -eq "$n_todas" ] || falha "the registry does not hold every change"

# A change that fails after @v1.0: the run is reverted and the command says where the database is.
cp -a "$raiz" "$tmp/raiz_falha"
primeira_depois="$(awk '/^@v1.0 / { achou = 1; next } achou && /^[^%#@[:space:]]/ { print $1; exit }' "$fonte/db/sqitch.plan")"
echo "SELECT 1/0;" > "$tmp/raiz_falha/usr/share/quaro-suprimentos/db/verify/$primeira_depois.sql"
createdb "${db}_falha"
psql -X -q -d "${db}_falha" -c "ALTER DATABASE ${db}_falha SET search_path = \"\$user\", public, oracle" >/dev/null
espera 0 "deploy up to @v1.0 (the failing plan)" "$tmp/raiz_falha/usr/bin/quaro-suprimentos-db" "${db}_falha" @v1.0
espera 5 "a change that does not verify" "$tmp/raiz_falha/usr/bin/quaro-suprimentos-db" "${db}_falha"
contem erro "the deploy into '${db}_falha' failed; the database is at @v1.0, as before the run" "the failure does not say where the database is"
contem erro "division by zero" "the failing change's error is not shown"
[ "$(psql -X -A -t -d "${db}_falha" -c "select count(*) from sqitch.changes")" -eq "$n_v10" ] || falha "the failed run was not reverted"

# ---- the packaged host without a display ------------------------------------------------------------------
for f in "$fonte"/db/sample/*.sql; do psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$f" >/dev/null; done
export XDG_RUNTIME_DIR="$tmp"
host="$raiz/usr/bin/quaro-suprimentos"
sem_tela=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PGUSER=quaro_admin)
espera 0 "quaro-suprimentos --help without a display" "${sem_tela[@]}" "$host" --help
contem saida "--import-parameters" "--help does not list the options"
contem saida "Exit codes:" "--help does not list the exit codes"
espera 0 "quaro-suprimentos --version without a display" "${sem_tela[@]}" "$host" --version
contem saida "quaro-suprimentos $versao" "--version does not give the program's version"
contem saida "module $versao ($raiz$privado/libquaro_suprimentos.so)" "--version does not give the packaged module's version"
espera 3 "an empty file name" "${sem_tela[@]}" "$host" --database "$db" --company 3 --export-parameters ''
contem erro "--export-parameters needs the name of a file" "an empty file name is not refused by name"
espera 3 "the screen without a display" "${sem_tela[@]}" "$host" --database "$db"
contem erro "no display" "the screen without a display is not told"

retrato() { psql -X -A -t -d "$db" -c "select md5(string_agg(to_jsonb(p)::text, '')) from quaro_mat.parametro_materiais p where codigo_empresa = 3"; }
historico() { psql -X -A -t -d "$db" -c "select count(*) from quaro_mat.historico_parametro"; }
espera 0 "an export without a display" "${sem_tela[@]}" "$host" --database "$db" --company 3 --export-parameters "$tmp/empresa3.json"
grep -q '"formato"' "$tmp/empresa3.json" || falha "the export wrote no parameters file"
contem erro "gravados em $tmp/empresa3.json" "the export does not say where it wrote"
antes="$(retrato)"; historico_antes="$(historico)"
espera 0 "an import --check-only without a display" "${sem_tela[@]}" "$host" --database "$db" --company 3 \
  --import-parameters "$tmp/empresa3.json" --check-only --language 3
contem erro "can be imported into company 3; nothing was written" "the check does not say that nothing was written"
[ "$(retrato)" = "$antes" ] && [ "$(historico)" = "$historico_antes" ] || falha "the check-only import wrote"

# ---- the packaged host's screen, offscreen -------------------------------------------------------------------
QT_QPA_PLATFORM=offscreen PGUSER=quaro_admin LD_DEBUG=files "$host" --database "$db" --close-after 300 \
  --screenshot "$tmp/tela" >"$tmp/host.log" 2>&1 || { tail -20 "$tmp/host.log" >&2; falha "the packaged host failed"; }
grep -q "file=$raiz$privado/libquaro_suprimentos.so" "$tmp/host.log" \
  || falha "the packaged host did not load the packaged module"
ls "$tmp"/tela*.png >/dev/null 2>&1 || { tail -20 "$tmp/host.log" >&2; falha "no window of the module was shown"; }
echo "ok: $(basename "$cliente") and $(basename "$plano") install side by side; the plan deployed and upgraded with its command; the host ran without a display and opened the screen"
