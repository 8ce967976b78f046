/*
 * Takes abilities from the calling process by asking the kernel directly, and ends it with status
 * 1 on a refusal, so that a test cannot go on with what it meant to give up.
 */
#include "support/PlayersAccount.h"

#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <iterator>

namespace hexward {

void LikeAPlayersAccount() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, rights) != 0) _exit(1);
    // The rights are bits spread over 32-bit words: CAP_DAC_OVERRIDE is 1, so it clears bit 1 of
    // word 0.
    for (const unsigned right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        rights[right / 32].effective &= ~(1u << right % 32);
    if (syscall(SYS_capset, &header, rights) != 0) _exit(1);
}

void NoFileLocks() {
    // When the call's number is flock, the jump falls through to the ENOLCK answer; otherwise it
    // skips one line and the call is allowed.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = static_cast<unsigned short>(std::size(filter)), .filter = filter};
    // Without the first call, the kernel takes a filter only from a privileged process.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        _exit(1);
    }
}

}  // namespace hexward
