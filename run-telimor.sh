#!/usr/bin/env bash
# Kept for habit: the same as ./run.sh telimor.
exec "$(cd "$(dirname "$0")" && pwd)/run.sh" telimor "$@"
