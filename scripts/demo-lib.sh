# Helpers of scripts/demo, sourced by it and by its tests. The caller declares the array pids; every process
# started here is added to it, so the caller's clean-up stops it.

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'; }
free_display() {
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}

# Waits until something listens on 127.0.0.1:port, as long as the process pid runs; at most tenths tenths of a
# second.
wait_listening() {
    local port=$1 pid=$2 tenths=$3
    for _ in $(seq "$tenths"); do
        kill -0 "$pid" 2>/dev/null || return 1
        if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then return 0; fi
        sleep 0.1
    done
    return 1
}

# A local RDP server for the classes: a virtual screen of its own with something on it, shared by FreeRDP's
# shadow server on 127.0.0.1. The server is given that screen explicitly: left to itself it shares the screen
# of whoever started the demo. Sets rdp_display and rdp_port; on failure says why on stderr and returns 1.
#   start_rdp_server <folder for the logs>
start_rdp_server() {
    local dir=$1
    rdp_display=$(free_display)
    Xvfb ":$rdp_display" -screen 0 1280x800x24 -nolisten tcp -noreset >"$dir/xvfb-rdp.log" 2>&1 &
    pids+=($!)
    local ready=0
    for _ in $(seq 100); do
        if DISPLAY=":$rdp_display" xsetroot -solid '#2d6a8f' 2>/dev/null; then ready=1; break; fi
        sleep 0.1
    done
    if [ "$ready" = 0 ]; then
        echo "The virtual display :$rdp_display for the RDP server did not start; see $dir/xvfb-rdp.log" >&2
        return 1
    fi
    if command -v xclock >/dev/null; then
        DISPLAY=":$rdp_display" xclock -geometry 300x300+490+250 >/dev/null 2>&1 &
        pids+=($!)
    fi
    rdp_port=$(free_port)
    DISPLAY=":$rdp_display" WLOG_LEVEL=ERROR freerdp-shadow-cli "/bind-address:127.0.0.1" "/port:$rdp_port" -auth \
        >"$dir/rdp-server.log" 2>&1 &
    local server=$!
    pids+=($server)
    if ! wait_listening "$rdp_port" "$server" 150; then
        echo "The RDP server for the classes did not start on 127.0.0.1:$rdp_port; see $dir/rdp-server.log" >&2
        return 1
    fi
}
