#!/usr/bin/env bash
# Plays seeded matches with the novice on the player's side, every ordered
# pair of teams, at each difficulty, and prints the balance figures of
# docs/BALANCE.md with their spread.
#
# usage: scripts/balance.sh [SEEDS_PER_PAIR] [DIFFICULTIES...]
#   SEEDS_PER_PAIR  seeds for each of the 56 pairs (default 4: 224 matches a level)
#   DIFFICULTIES    easy normal hard (default: all three)
# Runs build/release/kabaddi (build it first), one match per core at a time.
# BALANCE_JOBS sets how many at once; BALANCE_HALF the half's length in s.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/kabaddi
[ -x "$bin" ] || { echo "balance: no $bin; build the release preset first" >&2; exit 2; }
seeds=${1:-4}; shift || true
levels=("$@"); [ ${#levels[@]} -eq 0 ] && levels=(easy normal hard)
jobs=${BALANCE_JOBS:-$(nproc)}
half=${BALANCE_HALF:-300}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

for level in "${levels[@]}"; do
  for a in 0 1 2 3 4 5 6 7; do for b in 0 1 2 3 4 5 6 7; do
    [ "$a" = "$b" ] && continue
    for s in $(seq 1 "$seeds"); do echo "$level $a $b $((s * 1000 + a * 10 + b))"; done
  done; done
done | xargs -P "$jobs" -L 1 sh -c '
  dir="$0/run-$1-$2-$3-$4"; mkdir -p "$dir"
  '"$bin"' --headless --autoplay novice --json --difficulty "$1" --team-a "$2" --team-b "$3" \
    --seed "$4" --half-length '"$half"' --data-dir "$dir" > "$dir/result.json"
' "$work"

for level in "${levels[@]}"; do
  cat "$work"/run-"$level"-*/result.json
done | awk '
function num(text, key,    m) {  # the number after "key": in text
  if (match(text, "\"" key "\":[0-9]+")) return substr(text, RSTART + length(key) + 3, RLENGTH - length(key) - 3) + 0
  return 0
}
function side(line, name,    start, rest) {  # the object of one team
  start = index(line, "\"" name "\":{"); rest = substr(line, start)
  return substr(rest, 1, index(rest, "}}") + 1)
}
function rate(k, n) { return n ? 100 * k / n : 0 }
function ci(p, n) { return n ? 196 * sqrt(p / 100 * (1 - p / 100) / n) : 0 }  # 95 % interval, points of percent
{
  match($0, /"difficulty":"[a-z]+"/); lv = substr($0, RSTART + 14, RLENGTH - 15)
  a = side($0, "teamA"); b = side($0, "teamB")
  n[lv]++
  if ($0 ~ /"result":"won"/) won[lv]++
  if ($0 ~ /"result":"draw"/) drew[lv]++
  raids = num(a, "total"); scored = num(substr(a, index(a, "\"raids\"")), "scored")
  raidsA = num(substr(a, index(a, "\"raids\"")), "total")
  tot[lv] += raidsA; sc[lv] += scored
  if (raidsA) { r = 100 * scored / raidsA; s1[lv] += r; s2[lv] += r * r; m[lv]++ }
  rp = num(a, "raid") + num(b, "raid"); tp = num(a, "tackle") + num(b, "tackle")
  rpts[lv] += rp; tpts[lv] += tp
  bt = int((n[lv] - 1) % 10); brp[lv, bt] += rp; btp[lv, bt] += tp
  ev = substr($0, index($0, "\"events\""))
  if (num(a, "raid") + num(b, "raid") - num(ev, "bonuses") > 0) seen[lv, "touch points"]++
  if (num(ev, "bonuses")) seen[lv, "bonus"]++
  if (num(ev, "tackles")) seen[lv, "tackle"]++
  if (num(ev, "superTackles")) seen[lv, "super tackle"]++
  if (num(ev, "emptyRaids")) seen[lv, "empty raid"]++
  if (num(ev, "doOrDieOuts") + num(substr(a, index(a, "\"raids\"")), "doOrDieOut") + num(substr(b, index(b, "\"raids\"")), "doOrDieOut")) seen[lv, "do-or-die out"]++
  if (num(substr(a, index(a, "\"raids\"")), "timeOut") + num(substr(b, index(b, "\"raids\"")), "timeOut")) seen[lv, "out of time"]++
  if (num(a, "allout") + num(b, "allout")) seen[lv, "all-out"]++
}
END {
  split("easy normal hard", order, " ")
  for (i = 1; i <= 3; i++) {
    lv = order[i]; if (!n[lv]) continue
    w = rate(won[lv], n[lv]); p = rate(sc[lv], tot[lv])
    mean = s1[lv] / m[lv]; sd = sqrt(s2[lv] / m[lv] - mean * mean)
    printf "%s: %d matches\n", lv, n[lv]
    printf "  novice wins          %5.1f %% +- %.1f (95 %%), draws %.1f %%\n", w, ci(w, n[lv]), rate(drew[lv], n[lv])
    printf "  novice raid success  %5.1f %% of %d raids +- %.1f (95 %%); per match %.1f %% sd %.1f\n", p, tot[lv], ci(p, tot[lv]), mean, sd
    ratio = tpts[lv] ? rpts[lv] / tpts[lv] : 0; bs = 0; bs2 = 0; nb = 0
    for (k = 0; k < 10; k++) if (btp[lv, k]) { x = brp[lv, k] / btp[lv, k]; bs += x; bs2 += x * x; nb++ }
    bsd = nb > 1 ? sqrt((bs2 - bs * bs / nb) / (nb - 1)) : 0
    printf "  raid : tackle points %5.2f (%d : %d); spread over 10 batches sd %.2f\n", ratio, rpts[lv], tpts[lv], bsd
    split("touch points,bonus,tackle,super tackle,empty raid,do-or-die out,out of time,all-out", kinds, ",")
    line = "  outcomes, share of matches:"
    for (k = 1; k <= 8; k++) line = line sprintf(" %s %.0f %%;", kinds[k], rate(seen[lv, kinds[k]], n[lv]))
    print line
  }
}'
