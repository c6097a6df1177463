// The precompiled headers' own target needs one source; it compiles to nothing.
