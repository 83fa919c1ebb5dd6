// Starting other programs, never through a shell: by a command line split into arguments as
// the program writes it, or by one program file path taken as it stands.
#include "platform/process.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/textfile.h"

namespace ui {
namespace {

// The system calculator the program offers, as one of the desktop calculators of Linux.
QString FindCalculator() {
  for (const char* name : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty()) return path;
  }
  return {};
}

bool IsCalculator(const QString& program) {
  const QString name = QFileInfo(program).fileName();
  return name.compare(QLatin1String("calc.exe"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("calc"), Qt::CaseInsensitive) == 0;
}

// A program named with a path is matched on the file system; "X.exe" also finds "X".
QString ResolveProgram(const QString& program) {
  if (!program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\'))) {
    QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty() && program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
      path = QStandardPaths::findExecutable(program.left(program.size() - 4));
    return path.isEmpty() ? program : path;
  }
  QString path = QString::fromStdString(ResolvePath(program.toStdString()));
  if (!QFileInfo::exists(path) && path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
    const QString bare = QString::fromStdString(ResolvePath(path.left(path.size() - 4).toStdString()));
    if (QFileInfo::exists(bare)) path = bare;
  }
  return path;
}

}  // namespace

bool StartProgram(const std::string& commandLine) {
  // Backslashes separate path parts in the program's command lines; they are no escapes.
  QString line = QString::fromStdString(commandLine);
  line.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QStringList args = QProcess::splitCommand(line);
  if (args.isEmpty()) return false;
  QString program = args.takeFirst();
  if (IsCalculator(program)) {
    program = FindCalculator();
    if (program.isEmpty()) return false;
  } else {
    program = ResolveProgram(program);
    for (QString& a : args) {
      const QString real = QString::fromStdString(ResolvePath(a.toStdString()));
      if (real != a && QFileInfo::exists(real)) a = real;
    }
  }
  return QProcess::startDetached(program, args);
}

bool StartProgramFile(const std::string& path) {
  if (path.empty()) return false;
  const QFileInfo file(QString::fromStdString(path));
  // A relative program would be looked up again from the new working folder, or on the PATH.
  const QString program = file.absoluteFilePath();
  if (!file.isFile() || !file.isExecutable()) return false;
  return QProcess::startDetached(program, {}, file.absolutePath());
}

}  // namespace ui
