# Sourced by the web scripts: Debian's Emscripten runs its JavaScript tools on the host's Node,
# which finds Debian's acorn only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
