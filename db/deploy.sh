#!/usr/bin/env bash
# Deploys the module's database plan (sqitch.plan) into DB with Sqitch: a new database gets every
# change from the start, an installed one the changes it does not have yet. Each change is
# verified right after it is deployed; when one fails, every change this run deployed is reverted
# and the database is left as it was. The connection comes from the PG* variables (PGHOST,
# PGPORT, PGUSER: a superuser, or the owner of the database with the right to create extensions).
#   deploy.sh DB [CHANGE_OR_TAG]     (up to the given change or tag, e.g. @v1.0)
set -euo pipefail
db="$1"; ate="${2:-}"
cd "$(dirname "$0")"
# Sqitch records who deployed each change; the installer need not have a Git identity.
export SQITCH_FULLNAME="${SQITCH_FULLNAME:-$(id -un)}"
export SQITCH_EMAIL="${SQITCH_EMAIL:-$(id -un)@$(hostname)}"
exec sqitch --quiet deploy --verify --mode all "db:pg:$db" ${ate:+--to "$ate"}
