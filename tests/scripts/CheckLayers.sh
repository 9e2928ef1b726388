#!/usr/bin/env bash
# The layering check run on a small tree of its own: every way of reaching up the layers or past a wrapped library
# is reported at its line, new files are read as well as committed ones, and what is allowed is not reported.
set -euo pipefail
check=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../scripts/check-layers.sh")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"

put() {
    mkdir -p "$(dirname "$1")"
    printf '%s\n' "${@:2}" >"$1"
}

# Allowed: downward and sideways includes, the standard library, the wrapped libraries inside their folders, and
# anything from tests.
put engine/core/Math.h '#include "engine/core/Base.h"' '#include <vector>'
put engine/core/Base.h '// Nothing.'
put framework/Save.h '#include "engine/core/Math.h"'
put game/Rules.h '#include "framework/Save.h"'
put game/Rules.cpp '#include "Rules.h"' '#include "../framework/Save.h"'
put content/Island.h '#include "game/Rules.h"'
put app/Start.h '#include "content/Island.h"'
put engine/render/Gl.h '#include <GLES3/gl3.h>'
put engine/render/Target.h '#include "engine/render/Gl.h"'
put engine/render/Renderer.h '// Names no library.'
put engine/render/Renderer.cpp '#include "engine/render/Target.h"'
put engine/physics/World.h '#include <btBulletCollisionCommon.h>'
put engine/physics/Physics.cpp '#include "engine/physics/World.h"'
put engine/scene/Scene.cpp '#include "engine/render/Renderer.h"'
put tests/AppTest.cpp '#include "app/Start.h"' '#include "engine/render/Target.h"' '#include <GLES3/gl3.h>'

# Reported, each at the line given.
put engine/core/Up.h '#include "engine/core/Base.h"' '#include "game/Rules.h"'
put framework/Relative.cpp '#include "../game/Rules.h"'
put content/Angled.h '#include <app/Start.h>'
put game/Spaced.cpp '  #  include "content/Island.h"'
put platform/Window.cpp '#include "framework/Save.h"'
put framework/Drawing.cpp '#include <GLES3/gl3.h>'
put engine/scene/Leak.h '#include "engine/render/Target.h"'
put engine/audio/Mixer.cpp '#include "engine/physics/World.h"'
git init -q . && git add . && git -c user.name=check -c user.email=check@localhost commit -qm fixture
# Not yet added.
put game/New.h '#include "app/Start.h"'

status=0
output=$("$check" "$tree") || status=$?
echo "$output"
failures=0
[ "$status" = 1 ] || {
    echo "the check exited $status, not 1"
    failures=1
}
for expected in engine/core/Up.h:2: framework/Relative.cpp:1: content/Angled.h:1: game/Spaced.cpp:1: \
    platform/Window.cpp:1: framework/Drawing.cpp:1: engine/scene/Leak.h:1: engine/audio/Mixer.cpp:1: game/New.h:1:; do
    grep -q "^$expected" <<<"$output" || {
        echo "not reported: $expected"
        failures=1
    }
done
reported=$(grep -c . <<<"$output" || true)
[ "$reported" = 9 ] || {
    echo "$reported lines reported where 9 were expected"
    failures=1
}
exit $failures
