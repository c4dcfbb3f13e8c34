// A library for LD_PRELOAD into the calendar reader process that makes
// libical misbehave where a repeat rule is expanded, as a hostile file
// might make it: icalrecur_iterator_new, called once for each rule, does
// what DAYTAB_READER_FAULT says before it goes on to libical's own:
//   crash   the process ends on SIGSEGV, as on a read of freed memory
//   spin    it loops for ever (until its limit of processor time)
//   hog     it takes memory until there is no more
//   garble  it writes a line that is no part of an answer
// Unset or anything else: straight to libical.

#include <libical/ical.h>

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool Is(const char* fault, const char* name)
{
    return fault != nullptr && std::strcmp(fault, name) == 0;
}

} // namespace

extern "C" icalrecur_iterator* icalrecur_iterator_new(struct icalrecurrencetype rule, struct icaltimetype start)
{
    const char* fault = std::getenv("DAYTAB_READER_FAULT");
    if (Is(fault, "crash"))
        ::raise(SIGSEGV);
    if (Is(fault, "spin")) {
        volatile unsigned long n = 0;
        for (;;)
            n = n + 1;
    }
    if (Is(fault, "hog")) {
        constexpr std::size_t kBlock = 64 * 1024 * 1024;
        std::vector<char*> taken;
        for (;;) {
            char* block = new char[kBlock];
            std::memset(block, 1, kBlock);
            taken.push_back(block);
        }
    }
    if (Is(fault, "garble")) {
        const char line[] = "what the reader never says\n";
        (void)!::write(1, line, sizeof line - 1);
    }
    using Real = icalrecur_iterator* (*)(struct icalrecurrencetype, struct icaltimetype);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "icalrecur_iterator_new"));
    return real(rule, start);
}
