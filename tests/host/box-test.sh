# Sourced first by the host tests of boxes, after `set -euo pipefail`: makes $scratch, which goes at the end
# with whatever the test left running, and `fail`, which shows what the program wrote to $scratch/err. Then
# runs the test ("$0" with its arguments) again on a virtual display of its own, whose font folder is made of
# one of the machine's own faces, since a native box shows only where the display has fonts for it.
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ ! -f $scratch/err ]] || cat "$scratch/err" >&2
    exit 1
}

if [[ -z ${KELTRA_BOX_FONTS:-} ]]; then
    face=$(fc-match -f '%{file}' sans)
    [[ -f $face ]] || fail "no font to show a box with"
    mkdir "$scratch/fonts"
    ln -s "$face" "$scratch/fonts/face.${face##*.}"
    printf '%s\n' 2 "face.${face##*.} -keltra-box-medium-r-normal--0-0-0-0-p-0-iso8859-1" \
        "face.${face##*.} -keltra-box-medium-r-normal--0-0-0-0-p-0-iso10646-1" >"$scratch/fonts/fonts.dir"
    code=0
    # The display stays as it is between the games that a test starts: one that reset when the first had gone
    # would turn the next away meanwhile.
    KELTRA_BOX_FONTS=$scratch/fonts xvfb-run --auto-servernum \
        --server-args="-screen 0 1280x1024x24 -fp $scratch/fonts,built-ins -noreset" "$0" "$@" || code=$?
    exit $code
fi

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 DBUS_SESSION_BUS_ADDRESS=disabled:
