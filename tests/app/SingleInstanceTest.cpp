// The single-instance hand-over and the external close request, between real processes of the
// program, and between the program and an instance in this process.
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
const QString kInstanceName = QStringLiteral("Address Book Editor Quillon518");
constexpr int kTimeoutMs = 60000;

class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The program's socket and settings, and those of the instance in this process, go to
        // the temporary folder: never to a running editor's or the developer's.
        const QString runtime = folder.filePath(QStringLiteral("runtime"));
        ASSERT_TRUE(QDir().mkpath(runtime));
        ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("user")));
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), folder.filePath(QStringLiteral("system")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("abe.instance.info=true"));
        environment.insert(QStringLiteral("HOME"), folder.path());
        // The program starts offline, without asking for a connection, and runs until closed.
        QSettings stored(folder.filePath(QStringLiteral("user/Pelmora/Quillon518/Address Book Editor.conf")),
                         QSettings::IniFormat);
        stored.setValue(QStringLiteral("DestType"), 2);
        stored.setValue(QStringLiteral("ConTypeSave"), 1);
    }

    void TearDown() override
    {
        for (auto& process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(kTimeoutMs);
            }
        }
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
    }

    QProcess& start(const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(ABE_PROGRAM_PATH), arguments);
        EXPECT_TRUE(process->waitForStarted(kTimeoutMs));
        processes.push_back(std::move(process));
        return *processes.back();
    }

    // Waits until the process has written text; everything it wrote so far goes to output.
    static bool waitForOutput(QProcess& process, QByteArray& output, const char* text)
    {
        for (;;) {
            // What arrived while this process ran its event loop is already buffered.
            output += process.readAll();
            if (output.contains(text))
                return true;
            if (!process.waitForReadyRead(kTimeoutMs))
                return false;
        }
    }

    // Runs the program to its end, keeping the event loop of this process going.
    static QByteArray finish(QProcess& process)
    {
        if (process.state() != QProcess::NotRunning) {
            QSignalSpy finished(&process, &QProcess::finished);
            EXPECT_TRUE(finished.wait(kTimeoutMs));
        }
        return process.readAll();
    }

    QTemporaryDir folder;
    QProcessEnvironment environment;
    std::vector<std::unique_ptr<QProcess>> processes;

private:
    QByteArray m_savedRuntime;
};

TEST_F(SingleInstanceTest, SecondStartBringsTheFirstToTheFrontAndEnds)
{
    QProcess& first = start({});
    QByteArray firstOutput;
    ASSERT_TRUE(waitForOutput(first, firstOutput, "listening"));

    QProcess& second = start({QStringLiteral("/USB")});
    const QByteArray secondOutput = finish(second);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(secondOutput.contains("another instance runs")) << secondOutput.toStdString();
    EXPECT_FALSE(secondOutput.contains("listening"));
    EXPECT_TRUE(waitForOutput(first, firstOutput, "brought to the front, minimised: false"));
    ASSERT_TRUE(waitForOutput(first, firstOutput, "answering close requests"));

    QProcess& closer = start({QStringLiteral("--request-close")});
    EXPECT_EQ(finish(closer).trimmed(), QByteArray("1"));
    EXPECT_EQ(closer.exitCode(), 0);
    firstOutput += finish(first);
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(SingleInstanceTest, SocketOfACrashedInstanceDoesNotBlockTheNextStart)
{
    QProcess& crashed = start({});
    QByteArray output;
    ASSERT_TRUE(waitForOutput(crashed, output, "listening"));
    crashed.kill();
    finish(crashed);
    ASSERT_TRUE(QFileInfo::exists(SingleInstance::serverName(kInstanceName)));

    QProcess& next = start({});
    QByteArray nextOutput;
    EXPECT_TRUE(waitForOutput(next, nextOutput, "listening")) << nextOutput.toStdString();
    // The answer is 1 only once the main window is there.
    ASSERT_TRUE(waitForOutput(next, nextOutput, "answering close requests")) << nextOutput.toStdString();
    QProcess& closer = start({QStringLiteral("--request-close")});
    EXPECT_EQ(finish(closer).trimmed(), QByteArray("1"));
    finish(next);
    EXPECT_EQ(next.exitCode(), 0);
}

TEST_F(SingleInstanceTest, CloseRequestWithoutAnInstanceAnswersZero)
{
    QProcess& closer = start({QStringLiteral("--request-close")});
    EXPECT_EQ(finish(closer).trimmed(), QByteArray("0"));
    EXPECT_EQ(closer.exitCode(), 1);
}

TEST_F(SingleInstanceTest, CloseRequestDuringTheStartUpAnswersZeroAndTheStartGoesOn)
{
    // Without a stored connection the start-up asks for one: the program listens, but has no
    // main window yet that could close.
    QSettings(folder.filePath(QStringLiteral("user/Pelmora/Quillon518/Address Book Editor.conf")),
              QSettings::IniFormat)
        .clear();
    QProcess& starting = start({});
    QByteArray output;
    ASSERT_TRUE(waitForOutput(starting, output, "listening"));

    QProcess& closer = start({QStringLiteral("--request-close")});
    EXPECT_EQ(finish(closer).trimmed(), QByteArray("0"));
    EXPECT_EQ(closer.exitCode(), 1);
    EXPECT_EQ(starting.state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, CloseRequestGetsTheRunningInstancesAnswer)
{
    SingleInstance instance(kInstanceName);
    ASSERT_EQ(instance.start(), SingleInstance::Role::First);
    const struct
    {
        int answer;
        const char* printed;
        int exitCode;
    } cases[] = {{SingleInstance::kNotClosing, "0", 1}, {SingleInstance::kClosing, "1", 0}};
    for (const auto& c : cases) {
        int asked = 0;
        instance.setCloseRequestHandler([&asked, &c] {
            ++asked;
            return c.answer;
        });
        QProcess& closer = start({QStringLiteral("--request-close")});
        EXPECT_EQ(finish(closer).trimmed(), QByteArray(c.printed));
        EXPECT_EQ(closer.exitCode(), c.exitCode);
        EXPECT_EQ(asked, 1);
    }
}

TEST_F(SingleInstanceTest, ProgramStartedAgainAsksTheInstanceToComeToTheFront)
{
    SingleInstance instance(kInstanceName);
    ASSERT_EQ(instance.start(), SingleInstance::Role::First);
    QSignalSpy activations(&instance, &SingleInstance::activationRequested);
    QProcess& second = start({});
    const QByteArray output = finish(second);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(activations.count(), 1);
    EXPECT_FALSE(output.contains("listening")) << output.toStdString();
}

TEST_F(SingleInstanceTest, StartInThisProcessSeesTheProgramRunning)
{
    QProcess& first = start({});
    QByteArray output;
    ASSERT_TRUE(waitForOutput(first, output, "listening"));
    // The program answers only from its event loop, which runs while this one blocks.
    SingleInstance instance(kInstanceName);
    EXPECT_EQ(instance.start(), SingleInstance::Role::Other);
}
} // namespace
