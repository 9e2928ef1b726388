#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own, and when OpenGL or Bullet is named outside the one
# folder that wraps it, directly or through one of that folder's headers. Each layer may include itself and those it
# stands on; tests and benchmarks may include anything. Reads the tree it is given (the checkout by default), tracked
# files and new ones alike.
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

declare -A allowed=(
    [engine]="engine"
    [platform]="engine platform"
    [framework]="engine framework"
    [game]="engine framework game"
    [content]="engine framework game content"
    [app]="engine platform framework game content app"
)
layers="engine platform framework game content app tests benchmarks"
# The libraries that only one folder may name, by how their include paths begin.
declare -A wrappers=(
    [GLES2/]=engine/render [GLES3/]=engine/render [EGL/]=engine/render
    [btBullet]=engine/physics [BulletCollision/]=engine/physics [BulletDynamics/]=engine/physics
    [LinearMath/]=engine/physics
)

status=0
fail() {
    echo "$1"
    status=1
}

is_layer() { case " $layers " in *" $1 "*) return 0 ;; esac; return 1; }

# Every include of the code as `file:line:kind:path`, kind being < or ", and a relative path resolved against the
# including file's folder when it leads to a file of the tree.
includes=$(
    git ls-files --cached --others --exclude-standard | grep -E '\.(h|hpp|inl|cpp|cc)$' |
        xargs -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
        while IFS=: read -r file line text; do
            [[ $text =~ include[[:space:]]*([\<\"])([^\>\"]+) ]] || continue
            kind=${BASH_REMATCH[1]}
            path=${BASH_REMATCH[2]}
            if [ "$kind" = '"' ] && ! is_layer "${path%%/*}"; then
                resolved=$(realpath -m --relative-to=. "$(dirname "$file")/$path")
                [ -e "$resolved" ] && path=$resolved
            fi
            echo "$file:$line:$kind:$path"
        done
)

# Includes that run up the tree.
while IFS=: read -r file line kind path; do
    layer=${file%%/*}
    [ -n "${allowed[$layer]:-}" ] || continue
    target=${path%%/*}
    is_layer "$target" || continue
    case " ${allowed[$layer]} " in
    *" $target "*) ;;
    *) fail "$file:$line: the $layer layer may not include $target: $path" ;;
    esac
done <<<"$includes"

# The wrapped libraries, and the headers of their folders that name them, directly or through one another.
for prefix in "${!wrappers[@]}"; do
    folder=${wrappers[$prefix]}
    private=" "
    while IFS=: read -r file line kind path; do
        [ "$kind" = "<" ] && [[ $path == "$prefix"* ]] || continue
        case "$file" in
        "$folder"/*) [[ $file == *.cpp ]] || private+="$file " ;;
        tests/* | benchmarks/*) ;;
        *) fail "$file:$line: only $folder may include $path" ;;
        esac
    done <<<"$includes"
    grown=1
    while [ $grown = 1 ]; do
        grown=0
        while IFS=: read -r file line kind path; do
            [[ $file == "$folder"/* && $file != *.cpp && $private != *" $file "* && $private == *" $path "* ]] ||
                continue
            private+="$file "
            grown=1
        done <<<"$includes"
    done
    while IFS=: read -r file line kind path; do
        [[ $private == *" $path "* && $file != "$folder"/* && $file != tests/* && $file != benchmarks/* ]] || continue
        fail "$file:$line: $path names what only $folder may, and may be included only there"
    done <<<"$includes"
done
exit $status
