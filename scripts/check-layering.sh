#!/usr/bin/env bash
# Checks that includes point the one way the layers allow:
#   app -> frontend, selfplay -> scenes -> game folders -> content, platform
# and, among the game folders, presentation -> defence -> raid -> match -> setup
# Fails with each offending include, as "file:line: include".
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game='match|raid|defence|setup|presentation'
status=0

# forbid FOLDER PATTERN WHY: every include under FOLDER matching PATTERN is refused.
forbid() {
    local folder=$1 pattern=$2 why=$3 hits
    [[ -d $folder ]] || return 0
    hits=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$folder")
    if [[ -n $hits ]]; then
        echo "layering: $why" >&2
        echo "$hits" >&2
        status=1
    fi
}

forbid src/platform "($game|scenes|content|app|frontend|selfplay)/" \
    "the engine (src/platform) knows no game folder"
forbid src/platform "SDL" "SDL stays inside src/frontend"
for folder in src/platform/*/; do
    forbid "${folder%/}" "platform/(Engine|ScriptedInput)\.h" \
        "the engine's pieces ($folder) do not reach up to the frame loop that drives them"
done
for folder in src/match src/raid src/defence src/setup src/presentation src/content src/scenes; do
    forbid "$folder" "platform/(Engine|ScriptedInput)\.h" \
        "$folder uses the engine through its services (platform/scene/Services.h)"
done
for folder in src/match src/raid src/defence src/setup src/presentation src/content src/scenes; do
    forbid "$folder" "frontend/|SDL|app/|selfplay/" "$folder does not reach the front end, SDL or the program"
done
forbid src/selfplay "frontend/|SDL|app/" "self-play (src/selfplay) plays through the scenes, never the front end or the program"
forbid src/content "($game|scenes)/" "src/content includes only the engine (src/platform) and itself"
for folder in src/match src/raid src/defence src/setup src/presentation; do
    forbid "$folder" "scenes/" "$folder (a game folder) does not reach up into the scenes"
done

# The game folders stand in one order, each including only those below it:
# the presentation shows what the others do; the defence answers the
# raiders; the raiders play the match's turns; the match runs on the set-up
# the menu hands over. A new include the other way is a cycle in the making.
order=(presentation defence raid match setup)
for ((i = 1; i < ${#order[@]}; ++i)); do
    above=$(IFS='|'; echo "${order[*]:0:i}")
    forbid "src/${order[i]}" "($above)/" \
        "src/${order[i]} stands below ${above//|/, } among the game folders"
done

[[ $status -eq 0 ]] && echo "layering: every include points down"
exit $status
