# The hardening Debian builds its packages with (dpkg-buildflags): checked string and memory
# functions where the compiler knows the buffer's size, stack canaries, format strings that are
# never data, and relocations resolved at the start and read-only after it. Included by src/, so
# it covers what the package ships; the tests keep their own flags. Optimised builds only: the
# checked functions need the optimiser, and a Debug build is for the debugger and the sanitizers.
set(klarvis_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_options("$<${klarvis_optimised}:-fstack-protector-strong;-Wformat;-Werror=format-security>")
add_compile_definitions($<${klarvis_optimised}:_FORTIFY_SOURCE=2>)
add_link_options($<${klarvis_optimised}:-Wl,-z,relro,-z,now>)
