# A change to the program's library links every tool and test again: LLVM's
# linker does it in a third of the time of the default one (a test took
# 1.3 s against 3.2 s on two busy cores). The program itself is linked by the
# default linker, as its start-up was measured.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ZAVEVU_HAVE_LLD)
set(ZAVEVU_FAST_LINK)
if(ZAVEVU_HAVE_LLD)
  set(ZAVEVU_FAST_LINK -fuse-ld=lld)
endif()
