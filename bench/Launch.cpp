// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and the bare window as fresh processes, side by side, with
// the first-frame shim preloaded, and prints as JSON:
//   startup_ms  process start (just before fork) to the first painted frame,
//               every run, the two programs alternating;
//   hwm_kb      peak resident memory (VmHWM) once every page has been shown;
//   idle        CPU time over a quiet spell right after the first frame, from
//               /proc/<pid>/stat (clock ticks, 10 ms here) and as the process
//               itself counts it (nanoseconds, asked through the shim with
//               SIGUSR1), and its wake-ups (context switches of all threads).
// A program that ends before its report is named with how it ended, the
// termination signals it was sent and by whom (through the shim), and the end
// of its output.
// usage: bench_launch [--runs N] [--idle-seconds S] [--platform NAME]
//                     [--verbose] --shim LIB PROGRAM BARE
#include "bench/JsonList.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

std::vector<pid_t> running; // what a failure must not leave behind
std::vector<std::string> outputFiles; // the programs' output, removed at the end

void removeOutputFiles()
{
    for (const std::string &path : outputFiles)
        unlink(path.c_str());
    outputFiles.clear();
}

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench_launch: %s\n", why.c_str());
    for (const pid_t pid : running) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    removeOutputFiles();
    std::exit(1);
}

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Options
{
    int runs = 30;
    double idleSeconds = 5;
    std::string platform = "offscreen";
    std::string shim;
    std::string programs[2];
    bool verbose = false;
};

struct Child
{
    pid_t pid = -1;
    int reports = -1; // read end of the shim's descriptor
    long long started = 0;
    std::string buffer;
    std::string output; // the file its standard output and error go to
    std::string signals; // the termination signals it was sent, and by whom
};

// Where the program's output goes, unless it goes to the terminal: a file of
// its own, whose end is shown should the program end too early.
std::string outputFile()
{
    const char *folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + "/bench_launch.XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0)
        fail("no temporary file in " + path);
    close(fd);
    outputFiles.push_back(path);
    return path;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last lines of a file, indented under a failure's line.
std::string lastLines(const std::string &path, int count)
{
    std::string text = readFile(path);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (text.empty())
        return "";
    size_t from = text.size();
    for (int lines = 0; lines < count && from != std::string::npos && from > 0; ++lines)
        from = text.rfind('\n', from - 1);
    std::string tail = text.substr(from == std::string::npos ? 0 : from + 1);
    std::string indented = "\n  | ";
    for (const char c : tail)
        indented += c == '\n' ? std::string("\n  | ") : std::string(1, c);
    return indented;
}

// "signal 15 from 1234": the shim's note of a termination signal that the
// program handles itself, with the sender's command line, read while the
// sender may still run.
std::string describeSignal(const std::string &line)
{
    std::istringstream fields(line.substr(7));
    int number = 0;
    std::string from;
    long sender = 0;
    fields >> number >> from >> sender;
    std::string command = readFile("/proc/" + std::to_string(sender) + "/cmdline");
    std::replace(command.begin(), command.end(), '\0', ' ');
    while (!command.empty() && command.back() == ' ')
        command.pop_back();
    return "signal " + std::to_string(number) + " (" + strsignal(number) + ") from pid " + std::to_string(sender)
        + (command.empty() ? std::string(" (gone)") : " (" + command + ")");
}

Child start(const Options &options, const std::string &program, bool tour)
{
    int channel[2];
    if (pipe(channel) != 0)
        fail("no pipe");
    fcntl(channel[0], F_SETFD, FD_CLOEXEC);

    // The environment is prepared before the clock starts.
    std::vector<std::string> env;
    for (char **each = environ; *each; ++each) {
        const std::string entry = *each;
        for (const char *drop : {"LD_PRELOAD=", "LAB11_BENCH_", "QT_QPA_PLATFORM="})
            if (entry.rfind(drop, 0) == 0)
                goto skip;
        env.push_back(entry);
    skip:;
    }
    env.push_back("LD_PRELOAD=" + options.shim);
    env.push_back("LAB11_BENCH_FD=" + std::to_string(channel[1]));
    env.push_back(std::string("LAB11_BENCH_TOUR=") + (tour ? "1" : "0"));
    env.push_back("QT_QPA_PLATFORM=" + options.platform);
    std::vector<char *> envp;
    for (std::string &entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    char *argv[] = {path.data(), nullptr};

    Child child;
    if (!options.verbose)
        child.output = outputFile();
    child.started = monotonicNs();
    child.pid = fork();
    if (child.pid < 0)
        fail("no fork");
    if (child.pid == 0) {
        if (!options.verbose) {
            const int null = open("/dev/null", O_RDONLY);
            const int output = open(child.output.c_str(), O_WRONLY | O_TRUNC);
            dup2(null, 0);
            dup2(output, 1);
            dup2(output, 2);
        }
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        execve(path.c_str(), argv, envp.data());
        _exit(127);
    }
    running.push_back(child.pid);
    close(channel[1]);
    child.reports = channel[0];
    return child;
}

// A program that ended before its report: how, after which signals, and the
// end of what it wrote.
[[noreturn]] void failEnded(Child &child, const std::string &program)
{
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0) {
        if (errno != EINTR)
            fail(program + " ended before it reported, and its status is lost: " + std::strerror(errno));
    }
    std::erase(running, child.pid);
    std::string how = WIFSIGNALED(status)
        ? "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")"
        : "exit status " + std::to_string(WEXITSTATUS(status));
    if (!child.signals.empty())
        how += ", after " + child.signals;
    const std::string output = child.output.empty() ? "" : lastLines(child.output, 20);
    fail(program + " ended before it reported (" + how + ")"
        + (output.empty() ? std::string("; it wrote nothing") : "; the end of its output:" + output));
}

// The next line the shim writes, within 30 s. The notes of signals the
// program was sent are kept for a failure's message.
std::string nextReport(Child &child, const std::string &program)
{
    const long long deadline = monotonicNs() + 30'000'000'000LL;
    for (;;) {
        const auto end = child.buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = child.buffer.substr(0, end);
            child.buffer.erase(0, end + 1);
            if (line.rfind("signal ", 0) == 0) {
                child.signals += (child.signals.empty() ? "" : ", ") + describeSignal(line);
                continue;
            }
            return line;
        }
        const long long left = deadline - monotonicNs();
        if (left <= 0)
            fail(program + " painted nothing within 30 s");
        pollfd waiting {child.reports, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(left / 1'000'000) + 1) <= 0)
            continue;
        char bytes[256];
        const ssize_t got = read(child.reports, bytes, sizeof bytes);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            failEnded(child, program);
        child.buffer.append(bytes, static_cast<size_t>(got));
    }
}

long long firstFrame(Child &child, const std::string &program)
{
    const std::string line = nextReport(child, program);
    if (line.rfind("frame ", 0) != 0)
        fail(program + ": unexpected report \"" + line + "\"");
    return std::stoll(line.substr(6));
}

void stop(Child &child)
{
    kill(child.pid, SIGTERM);
    int status = 0;
    const long long deadline = monotonicNs() + 10'000'000'000LL;
    while (waitpid(child.pid, &status, WNOHANG) == 0) {
        if (monotonicNs() > deadline) {
            kill(child.pid, SIGKILL);
            waitpid(child.pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::erase(running, child.pid);
    close(child.reports);
    if (!child.output.empty()) {
        unlink(child.output.c_str());
        std::erase(outputFiles, child.output);
    }
}

long statusField(const std::string &status, const char *name)
{
    const auto at = status.find(name);
    return at == std::string::npos ? -1 : std::atol(status.c_str() + at + std::strlen(name));
}

struct CpuSample
{
    long long ticks = 0; // utime + stime of the whole process
    long long cpuNs = 0; // the process's own CPU clock, through the shim
    long long switches = 0; // context switches, summed over the threads
};

CpuSample sampleCpu(Child &child, const std::string &program)
{
    const pid_t pid = child.pid;
    CpuSample sample;
    kill(pid, SIGUSR1);
    const std::string line = nextReport(child, program);
    if (line.rfind("cpu ", 0) != 0)
        fail(program + ": unexpected report \"" + line + "\"");
    sample.cpuNs = std::stoll(line.substr(4));
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // Fields after the command name in parentheses: state is field 3, utime 14, stime 15.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int number = 3; fields >> field; ++number) {
        if (number == 14 || number == 15)
            sample.ticks += std::stoll(field);
        if (number == 15)
            break;
    }
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *dir = opendir(tasks.c_str())) {
        while (dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const std::string task = tasks + "/" + entry->d_name;
            const std::string status = readFile(task + "/status");
            sample.switches
                += statusField(status, "voluntary_ctxt_switches:") + statusField(status, "nonvoluntary_ctxt_switches:");
        }
        closedir(dir);
    }
    return sample;
}

Options parse(int argc, char **argv)
{
    Options options;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&] {
            if (i + 1 >= argc)
                fail(arg + " needs a value");
            return std::string(argv[++i]);
        };
        if (arg == "--runs")
            options.runs = std::max(1, std::stoi(value()));
        else if (arg == "--idle-seconds")
            options.idleSeconds = std::stod(value());
        else if (arg == "--platform")
            options.platform = value();
        else if (arg == "--shim")
            options.shim = value();
        else if (arg == "--verbose")
            options.verbose = true;
        else if (positional < 2)
            options.programs[positional++] = arg;
        else
            fail("unexpected argument " + arg);
    }
    if (options.shim.empty() || positional != 2)
        fail("usage: bench_launch [--runs N] [--idle-seconds S] [--platform NAME] [--verbose] --shim LIB PROGRAM BARE");
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    signal(SIGPIPE, SIG_IGN);

    // Start-up: fresh processes, alternating which goes first.
    std::vector<double> startup[2];
    for (int run = 0; run < options.runs; ++run) {
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (run + turn) % 2;
            Child child = start(options, options.programs[which], false);
            const long long frame = firstFrame(child, options.programs[which]);
            startup[which].push_back((frame - child.started) / 1e6);
            stop(child);
        }
    }

    // Peak memory once every page has been shown.
    std::vector<double> hwm[2];
    for (int run = 0; run < std::min(options.runs, 3); ++run) {
        for (int which = 0; which < 2; ++which) {
            Child child = start(options, options.programs[which], true);
            firstFrame(child, options.programs[which]);
            if (nextReport(child, options.programs[which]) != "toured")
                fail(options.programs[which] + " did not show its pages");
            const std::string status = readFile("/proc/" + std::to_string(child.pid) + "/status");
            hwm[which].push_back(static_cast<double>(statusField(status, "VmHWM:")));
            stop(child);
        }
    }

    // Idle: both at once, left alone from their first frame on.
    Child idle[2];
    CpuSample before[2];
    for (int which = 0; which < 2; ++which)
        idle[which] = start(options, options.programs[which], false);
    for (int which = 0; which < 2; ++which) {
        firstFrame(idle[which], options.programs[which]);
        before[which] = sampleCpu(idle[which], options.programs[which]);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(options.idleSeconds));
    std::string idleJson;
    const long tick = sysconf(_SC_CLK_TCK);
    for (int which = 0; which < 2; ++which) {
        const CpuSample after = sampleCpu(idle[which], options.programs[which]);
        char entry[200];
        std::snprintf(entry, sizeof entry, "%s\"%s\": {\"stat_ms\": %.1f, \"cpu_ms\": %.3f, \"wakeups\": %lld}",
            which ? ", " : "", which ? "bare" : "program", (after.ticks - before[which].ticks) * 1000.0 / tick,
            (after.cpuNs - before[which].cpuNs) / 1e6, after.switches - before[which].switches);
        idleJson += entry;
        stop(idle[which]);
    }

    std::printf("{\"platform\": \"%s\", \"runs\": %d, \"idle_seconds\": %.1f,\n"
                " \"startup_ms\": {\"program\": %s,\n                \"bare\": %s},\n"
                " \"hwm_kb\": {\"program\": %s, \"bare\": %s},\n"
                " \"idle\": {%s}}\n",
        options.platform.c_str(), options.runs, options.idleSeconds, jsonList(startup[0]).c_str(),
        jsonList(startup[1]).c_str(), jsonList(hwm[0]).c_str(), jsonList(hwm[1]).c_str(), idleJson.c_str());
    return 0;
}
