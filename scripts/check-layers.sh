#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own. Each layer may include itself and those it stands on.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

declare -A allowed=(
    [engine]="engine"
    [platform]="engine platform"
    [framework]="engine framework"
    [game]="engine framework game"
    [content]="engine framework game content"
    [app]="engine platform framework game content app"
)
layers="engine platform framework game content app tests benchmarks"

status=0
for layer in "${!allowed[@]}"; do
    [ -d "$layer" ] || continue
    while IFS=: read -r file line include; do
        target=${include#*\"}
        target=${target%%/*}
        case " $layers " in *" $target "*) ;; *) continue ;; esac
        case " ${allowed[$layer]} " in
        *" $target "*) ;;
        *)
            echo "$file:$line: the $layer layer may not include $target: $include"
            status=1
            ;;
        esac
    done < <(git ls-files "$layer" | grep -E '\.(h|cpp)$' | xargs -r grep -nH '^#include "' || true)
done
exit $status
