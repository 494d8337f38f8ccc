#!/bin/sh
# Compiles a translation unit of the AAX interfaces for Windows x64 (the Microsoft C++ ABI the
# host is built with) and checks the vtable slots the compiler gives against a table.
# Usage: CheckMsvcVtables.sh <clang++> <table> <source> [compiler flags: include directories]
# Exits 77 (skipped) when clang++ is not installed.
set -u
clang=$1
table=$2
source=$3
shift 3

if ! command -v "$clang" >/dev/null 2>&1; then
    echo "clang++ not found: the Windows vtable layouts cannot be checked"
    exit 77
fi

dump=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$dump" "$errors"' EXIT

# libstdc++ reads GCC's atomic macros, which clang does not define for the Windows target.
atomics=""
for kind in TEST_AND_SET_TRUEVAL=1 BOOL CHAR CHAR8_T CHAR16_T CHAR32_T WCHAR_T SHORT INT LONG LLONG POINTER; do
    case $kind in
        *=*) atomics="$atomics -D__GCC_ATOMIC_$kind" ;;
        *) atomics="$atomics -D__GCC_ATOMIC_${kind}_LOCK_FREE=2" ;;
    esac
done

# shellcheck disable=SC2086
if ! "$clang" -target x86_64-pc-windows-msvc -std=c++17 -w $atomics -nostdinc++ "$@" \
    -S -emit-llvm -o /dev/null -Xclang -fdump-vtable-layouts "$source" >"$dump" 2>"$errors"; then
    cat "$errors"
    echo "compiling $source for x86_64-pc-windows-msvc failed"
    exit 1
fi

# The dump lists, per class, "VFTable indices for 'Class'" and then "  slot | signature" lines.
# A signature is reduced to the operation's name and arguments, as the table writes them.
awk '
    FNR == NR {
        if ($0 ~ /^[ \t]*(#|$)/)
            next
        operation = $0
        sub (/^[^ ]+ +[0-9]+ +/, "", operation)
        expected[$1 SUBSEP operation] = $2
        order[++rows] = $1 SUBSEP operation
        next
    }
    /^VFTable indices for / {
        current = $4
        gsub (/\047/, "", current)
        next
    }
    current != "" && /^ *[0-9]+ \| / {
        slot = $1
        signature = $0
        sub (/^ *[0-9]+ \| /, "", signature)
        while (signature ~ / \[[^]]*\]$/)
            sub (/ \[[^]]*\]$/, "", signature)
        name = substr (signature, 1, index (signature, "(") - 1)
        while (match (name, /::/)) {
            signature = substr (signature, RSTART + 2)
            name = substr (name, RSTART + 2)
        }
        key = current SUBSEP signature
        if (key in found)
            found[key] = found[key] " " slot
        else
            found[key] = slot
        next
    }
    /^$/ { current = "" }
    END {
        failures = 0
        for (i = 1; i <= rows; ++i) {
            key = order[i]
            split (key, part, SUBSEP)
            if (! (key in found)) {
                printf "MISSING  %s::%s: expected at slot %s, not in the dump\n", part[1], part[2], expected[key]
                ++failures
            } else if (found[key] != expected[key]) {
                printf "WRONG    %s::%s: expected at slot %s, found at %s\n", part[1], part[2], expected[key], found[key]
                ++failures
            } else {
                printf "ok       %s::%s at slot %s\n", part[1], part[2], expected[key]
            }
        }
        if (rows == 0) {
            print "the table is empty"
            exit 1
        }
        printf "%d of %d slots wrong or missing\n", failures, rows
        exit failures > 0
    }
' "$table" "$dump"
