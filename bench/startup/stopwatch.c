// Runs a program with its output on a pipe, notes the time from exec to the
// line "first frame presented", and reports the child's own peak resident
// memory and CPU time once it exits.
#define _GNU_SOURCE
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    int out[2];
    if (argc < 2 || pipe(out) != 0)
        return 2;
    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[4096];
    double first = -1;
    while (fgets(line, sizeof line, lines)) {
        if (first < 0 && strstr(line, "first frame presented"))
            first = now_ms() - start;
    }
    int status = 0;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    const double wall = now_ms() - start;
    const double cpu = usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 +
                       usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
    /* first-frame ms, peak RSS KiB, CPU ms, wall ms, exit status */
    printf("%.1f %ld %.1f %.1f %d\n", first, usage.ru_maxrss, cpu, wall,
           WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
