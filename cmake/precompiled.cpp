// Gives the precompiled header that every layer shares a target to be built in.
