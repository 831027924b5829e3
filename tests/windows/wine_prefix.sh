# Sourced by the Windows tests after setting $wineserver: ends a private
# Wine prefix's server and then removes the prefix. A prefix removed while
# its server runs loses files under the server's hands, which then fails
# ("Directory not empty") or leaves files behind.
# The server runs as the user who ran the programs and keeps its socket
# under their TMPDIR: RUN_AS (a command such as setpriv's, with env TMPDIR=,
# or nothing) reaches it as that user.
korvane_remove_wine_prefix() {  # FOLDER WINEPREFIX [RUN_AS...]
    local folder=$1 prefix=$2
    shift 2
    "$@" env WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true
    "$@" env WINEPREFIX="$prefix" "$wineserver" -w 2>/dev/null || true
    # The server's last writes may still be landing as -w returns.
    for _ in $(seq 50); do
        rm -rf "$folder" 2>/dev/null && return 0
        sleep 0.2
    done
    rm -rf "$folder"
}
