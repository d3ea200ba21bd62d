#!/usr/bin/env bash
# Another process holds the games database's write lock while the game starts (another game on
# a shared --cloud-dir, a tool): the sign-in fails with a log line that says the database is
# locked, the game plays on signed out and still commits the progress; once the lock is gone
# the next start signs in, and the cloud copy saved before is still there, whole.
# Usage: games_db_locked.sh path/to/ridgeball
set -uo pipefail
bin=$1
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
command -v sqlite3 >/dev/null || { echo "sqlite3 (the command-line shell) is needed: tools/deps.sh"; exit 1; }
work=$(mktemp -d)
holder=
cleanup() {
  [[ -n $holder ]] && kill "$holder" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/data" "$work/cloud"
db=$work/cloud/games.db
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
run() {  # script, log
  "$bin" --headless --data-dir "$work/data" --cloud-dir "$work/cloud" --script "$work/$1" >"$work/$2" 2>&1 ||
    fail "$1: $(grep -E '^FAIL|error' "$work/$2" | head -5)"
}

cat >"$work/save.rbs" <<'RBS'
scene start_game
wait 1
expect plain 0 gp_log == 1
set game 1 exp 100
save
call MenuGame.showCloudSave
wait 1
call GooglePlay.setOpeningStatus 1
call GooglePlay.setConfirmAction
expect log ~ "GAME HAS BEEN SAVED"
RBS
run save.rbs save.log

# The lock, held by the SQLite shell until its input says otherwise.
mkfifo "$work/hold"
sqlite3 "$db" <"$work/hold" >/dev/null 2>&1 &
holder=$!
exec 3>"$work/hold"
echo "BEGIN IMMEDIATE;" >&3
held=0
for _ in $(seq 100); do
  if ! sqlite3 -cmd ".timeout 0" "$db" "BEGIN IMMEDIATE; ROLLBACK;" >/dev/null 2>&1; then held=1; break; fi
  sleep 0.05
done
((held)) || fail "the SQLite shell did not take the lock"

cat >"$work/locked.rbs" <<'RBS'
scene start_game
wait 1
expect log ~ "games service: could not add the player in .*games[.]db [(]database is locked[)]"
expect log ~ "games service: sign-in failed"
expect plain 0 gp_log == 0
set game 1 exp 250
save
scene start_game
wait 0.5
expect game 1 exp == 250
RBS
run locked.rbs locked.log

echo "ROLLBACK;" >&3
exec 3>&-
wait "$holder"
holder=

cat >"$work/after.rbs" <<'RBS'
scene start_game
wait 1
call GooglePlay.gp_LoginStart
expect plain 0 gp_log == 1
expect game 1 exp == 250
call MenuGame.showCloudSave
wait 1
expect text MenuCanvas/Cloud/Frame/CopyExperience == "Experience: 100"
RBS
run after.rbs after.log
grep -q "damaged database" "$work"/*.log && fail "the busy database was set aside"

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
