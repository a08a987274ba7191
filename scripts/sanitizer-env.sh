# The sanitizers' options of the sanitizer build, shared by its suite (scripts/test-sanitize.sh)
# and a run of the program on a display (scripts/run-sanitize.sh). Sourced, then:
#   klarvis_sanitizer_env FOLDER   every process reports into FOLDER (asan.<pid>, ubsan.<pid>)
#   klarvis_sanitizer_env          every process reports to its standard error
# Options already in the environment come first; log_path is always the one given.

klarvis_sanitizer_env() {
  local asan_log=stderr ubsan_log=stderr
  if [ $# -gt 0 ]; then
    asan_log=$1/asan
    ubsan_log=$1/ubsan
  fi
  local suppressions
  suppressions="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-suppressions.txt"
  # The crash handler owns the fatal signals (its tests die of them on purpose), so the address
  # sanitizer leaves them alone; memory errors are still reported where they happen. A process
  # that leaks ends with an error and its report; lsan-suppressions.txt names the system
  # libraries' and Qt's allocations that stay until exit. Each allocation's stack is unwound
  # whole (fast_unwind_on_malloc=0): Debian's libraries lack frame pointers, and the quick
  # unwinder stops in the first of them, so a leak made through Qt showed no frame of ours and an
  # entry for Qt hid it. It makes a Qt Quick test about twice as slow.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:fast_unwind_on_malloc=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:allow_user_segv_handler=1}:log_path=$asan_log"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$suppressions:print_suppressions=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}:log_path=$ubsan_log"
  # Where OpenGL draws through Mesa (a display, an X server of tests): its default llvmpipe
  # compiles with LLVM, whose JIT registers the frames of its code with libgcc's unwinder under a
  # lock; the whole-stack unwinding of an allocation meanwhile waits for that lock, and the
  # program hangs at its first frame, deaf to SIGTERM. softpipe without LLVM draws the same
  # pictures without a JIT.
  export GALLIUM_DRIVER=softpipe DRAW_USE_LLVM=0
}
