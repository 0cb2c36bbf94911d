/*
 * Gives each selected test a fresh process when two or more are selected. A listener then starts
 * this same program again once per test, with a filter naming that test, counts the failures and
 * exits before gtest would run them here. A child has only one test selected, so it falls through
 * to the ordinary run.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool passesAlone(const std::string& test) {
    // Flushed first, so that what this process has printed comes before the child's output.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "tests", ("--gtest_filter=" + test).c_str(), "--gtest_brief=1", nullptr);
        _exit(127);
    }
    // Begins as a failure, so that a waitpid that fails, as after a failed fork, counts as one.
    int status = 1;
    waitpid(child, &status, 0);
    return status == 0;
}

/// The game's state is static, so when several tests are asked for, each is run in a process of its own.
class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        if (all.test_to_run_count() < 2) return;
        int failed = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const std::string name = std::string{suite.name()} + "." + suite.GetTestInfo(t)->name();
                if (!suite.GetTestInfo(t)->should_run() || passesAlone(name)) continue;
                std::printf("FAILED: %s\n", name.c_str());
                ++failed;
            }
        }
        std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
        std::exit(failed > 0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
    return RUN_ALL_TESTS();
}
