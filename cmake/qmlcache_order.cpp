// Puts the C++ that Qt 6.4's QML compiler writes into one order (cmake/QmlCacheOrder.cmake).
//
//   klarvis_qmlcache_order FILE.cpp
//
// The compiler declares each compiled function's registers ("QObject *r2_1;", one a line, right
// after "Q_UNUSED(argumentsPtr)") in the order of a hash of the addresses of its own objects,
// which differ from run to run, and the machine code differs with them. Sorting them is all the
// two runs differ in: a declaration without an initialiser does nothing that another one could
// depend on. The file is rewritten only when its order changed. A file with compiled functions
// whose register runs are not all found (a compiler that writes them otherwise) fails the build:
// left as it is, its order would vary again without a word.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool isRegisterDeclaration(const std::string& line)
{
    // A type (a name with scopes, template arguments or pointers) and a register, nothing else;
    // a statement such as "return r2_1;" starts with a keyword, never a type.
    static const std::regex declaration(R"([A-Za-z_][A-Za-z0-9_:<>, ]*[ *&]r[0-9]+_[0-9]+;)");
    static const std::regex statement(R"((return|goto|delete|throw|co_return|co_yield)\b.*)");
    return std::regex_match(line, declaration) && !std::regex_match(line, statement);
}

// The opening line of each compiled function in the file's table of them.
bool isCompiledFunction(const std::string& line)
{
    static const std::regex opening(
        R"(\s*\[\]\(const QQmlPrivate::AOTCompiledContext \*aotContext, void \*dataPtr, void \*\*argumentsPtr\) \{\s*)");
    return std::regex_match(line, opening);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: klarvis_qmlcache_order FILE.cpp\n";
        return 2;
    }
    const std::string path = argv[1];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "klarvis_qmlcache_order: cannot read " << path << '\n';
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();

    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    const bool endsWithNewline = !text.empty() && text.back() == '\n';

    const auto functions = std::count_if(lines.begin(), lines.end(), isCompiledFunction);
    const auto runs = std::count(lines.begin(), lines.end(), std::string("Q_UNUSED(argumentsPtr)"));
    if (functions != runs) {
        std::cerr << "klarvis_qmlcache_order: " << path << " has " << functions << " compiled functions but "
                  << runs << " register runs of the known form: the QML compiler writes them otherwise, so their "
                  << "order is not fixed\n";
        return 1;
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "Q_UNUSED(argumentsPtr)")
            continue;
        const auto first = lines.begin() + static_cast<std::ptrdiff_t>(i + 1);
        const auto last = std::find_if_not(first, lines.end(), isRegisterDeclaration);
        std::sort(first, last);
    }

    std::string ordered;
    ordered.reserve(text.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ordered += lines[i];
        if (i + 1 < lines.size() || endsWithNewline)
            ordered += '\n';
    }
    if (ordered == text)
        return 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ordered;
    out.close();
    if (!out) {
        std::cerr << "klarvis_qmlcache_order: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}
