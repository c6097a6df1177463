/*
 * Builds one PostgreSQL cluster per test process and drives it through PostgreSQL's own command
 * line programs. shared() finds the binaries, makes a folder, runs initdb and pg_ctl, and keeps
 * the result in a static, whose destruction at exit stops the server and removes the folder. The
 * commands go through run(), which adds the user switch, logs the output and waits for the exit;
 * signalAll() bypasses it and signals the processes directly.
 */
#include "postgres_cluster.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/child_process.h"

namespace service::testing {

namespace {

// The bin folder of the newest PostgreSQL installed, or empty.
std::filesystem::path postgresBin() {
    std::filesystem::path newest;
    std::error_code error;
    // With the error_code overload a missing folder is an empty range, so no installation gives an
    // empty path and no exception.
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error))
        if (std::filesystem::exists(version.path() / "bin" / "initdb") && version.path() > newest.parent_path())
            newest = version.path() / "bin";
    return newest;
}

}  // namespace

PostgresCluster* PostgresCluster::shared(std::string& why) {
    // Both statics outlive the call: a cluster is reused, and the first failure is remembered so
    // that later tests get the same reason without another attempt.
    static std::unique_ptr<PostgresCluster> cluster;
    static std::string failure;
    if (cluster || !failure.empty()) {
        why = failure;
        return cluster.get();
    }
    // The constructor is private, which rules out make_unique. `cluster` is set at the very end,
    // so a half-made one is never handed out.
    std::unique_ptr<PostgresCluster> made(new PostgresCluster);
    made->bin_ = postgresBin();
    if (made->bin_.empty()) {
        why = failure = "PostgreSQL is not installed (Debian's postgresql package); its store is not tested here";
        return nullptr;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "fruitbears-pg-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so afterwards `pattern` is the real folder name.
    if (!::mkdtemp(pattern.data())) {
        why = failure = "cannot make a folder for the PostgreSQL cluster";
        return nullptr;
    }
    made->folder_ = pattern;
    // PostgreSQL refuses to run as root.
    if (::geteuid() == 0) {
        // mkdtemp gives access to the owner alone, so the folder must change hands before nobody
        // can write there.
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || ::chown(pattern.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
            why = failure = "cannot hand the cluster's folder to the user nobody";
            return nullptr;
        }
        // Must be set before the first run(), which reads it to decide on the user switch.
        made->user_ = "nobody";
    }
    const std::string data = (made->folder_ / "data").string();
    // The -k option puts the socket into the folder, and the empty listen_addresses turns TCP off.
    // With -w pg_ctl returns once the server takes connections. Doing without fsync costs
    // durability, which a throwaway cluster does not need.
    if (!made->run("initdb", {"-D", data, "-U", "postgres", "--auth=trust", "-E", "UTF8", "--no-sync"}) ||
        !made->run("pg_ctl", {"-D", data, "-l", (made->folder_ / "log").string(), "-w", "-o",
                              "-k " + made->folder_.string() + " -c listen_addresses= -c fsync=off", "start"})) {
        why = failure = "the PostgreSQL cluster did not start; see " + made->folder_.string();
        return nullptr;
    }
    made->running_ = true;
    cluster = std::move(made);
    return cluster.get();
}

PostgresCluster::~PostgresCluster() {
    // Immediate mode skips the closing checkpoint, as the data is deleted next. The stop has to
    // come before the removal.
    if (running_) run("pg_ctl", {"-D", (folder_ / "data").string(), "-m", "immediate", "-w", "stop"});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool PostgresCluster::restart() {
    // Fast mode disconnects clients instead of waiting for them. pg_ctl reuses the options of the
    // earlier start, so the socket and the database URLs stay the same.
    return run("pg_ctl", {"-D", (folder_ / "data").string(), "-m", "fast", "-w", "restart"});
}

std::string PostgresCluster::query(const std::string& url, const std::string& sql) {
    const std::filesystem::path out = folder_ / "query.out";
    // The result goes to a file because run() sends standard output to the command log.
    if (!run("psql", {"-At", "-d", url, "-c", sql, "-o", out.string()})) return "(psql failed)";
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool PostgresCluster::signalAll(int signal) {
    std::ifstream pidFile(folder_ / "data" / "postmaster.pid");
    pid_t server = 0;
    if (!(pidFile >> server) || server <= 0) return false;
    std::vector<pid_t> processes = {server};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        const std::string text{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
        // The name may itself hold spaces or parentheses, hence the last one. From "812 (postgres)
        // S 700 ..." the fields start at "S 700", so the parent is 700.
        const std::size_t nameEnd = text.rfind(')');
        // A process that ended since the listing leaves empty text and is passed over.
        if (nameEnd == std::string::npos) continue;
        // After the name: the state, then the parent's pid.
        std::istringstream fields(text.substr(nameEnd + 2));
        std::string state;
        pid_t parent = 0;
        if (fields >> state >> parent && parent == server) processes.push_back(std::stoi(name));
    }
    for (const pid_t process : processes) ::kill(process, signal);
    return true;
}

std::string PostgresCluster::newDatabase() {
    const std::string name = "fruitbears_" + std::to_string(++databases_);
    if (!run("createdb", {"-h", folder_.string(), "-U", "postgres", name})) return "postgresql:///missing";
    return "postgresql:///" + name + "?host=" + folder_.string() + "&user=postgres";
}

bool PostgresCluster::run(const std::string& program, std::vector<std::string> args) {
    args.insert(args.begin(), (bin_ / program).string());
    // Inserted in front of the program, giving for example "runuser -u nobody -- .../initdb -D
    // ...".
    if (!user_.empty()) args.insert(args.begin(), {"runuser", "-u", user_, "--"});
    const int log = ::open((folder_ / "commands.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    const pid_t child = fruitbears::testing::startChild(std::move(args), {.output = log});
    if (log >= 0) ::close(log);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace service::testing
