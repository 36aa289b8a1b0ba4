// The interfaces of the platform stand-in give no answers of their own: an operation's default body
// answers E_NOTIMPL and nothing else, and an operation whose result is no result code has no default
// body at all. Whatever else an object answers is written in the class that serves the interface
// (the module's extension, a full-model stand-in), where a test of that answer tests that class.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The text without comments; string and character literals are kept as they are.
std::string WithoutComments(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      const std::size_t start = i++;
      while (i < text.size() && text[i] != c) i += text[i] == '\\' ? 2 : 1;
      out.append(text, start, ++i - start);
    } else if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 2;
      out += ' ';
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

// The position just after the bracket that closes the one at `open`, or npos.
std::size_t AfterClosing(const std::string& text, std::size_t open, char opening, char closing) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == opening) ++depth;
    if (text[i] == closing && --depth == 0) return i + 1;
  }
  return std::string::npos;
}

std::string Trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t\n\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n\r") - first + 1);
}

// A body that answers E_NOTIMPL and nothing else: only (void) casts of the arguments before it.
bool AnswersNotImplementedOnly(const std::string& body) {
  static const std::regex voidCasts(R"(\(void\)\s*\w+(\s*,\s*\(void\)\s*\w+)*)");
  std::vector<std::string> statements;
  std::stringstream in(body);
  for (std::string statement; std::getline(in, statement, ';');)
    if (!Trimmed(statement).empty()) statements.push_back(Trimmed(statement));
  if (statements.empty() || statements.back() != "return E_NOTIMPL") return false;
  for (std::size_t i = 0; i + 1 < statements.size(); ++i)
    if (!std::regex_match(statements[i], voidCasts)) return false;
  return true;
}

struct Scan {
  std::vector<std::string> interfaces;  // every interface class met
  std::vector<std::string> faults;      // "Class::Operation: what is wrong"
};

// Every interface class of a header's text (a class that declares its identity with QOR_INTERFACE)
// and each of its operations whose default is more than E_NOTIMPL.
void ScanHeader(const std::string& header, const std::string& where, Scan& scan) {
  const std::string text = WithoutComments(header);
  static const std::regex classHead(R"(\bclass\s+(?:QOR_PLATFORM_API\s+)?(\w+)[^;{(]*\{)");
  for (auto c = std::sregex_iterator(text.begin(), text.end(), classHead); c != std::sregex_iterator(); ++c) {
    const std::size_t open = static_cast<std::size_t>(c->position(0) + c->length(0)) - 1;
    const std::size_t end = AfterClosing(text, open, '{', '}');
    if (end == std::string::npos) continue;
    const std::string body = text.substr(open + 1, end - open - 2);
    if (body.find("QOR_INTERFACE(") == std::string::npos) continue;
    const std::string name = (*c)[1];
    scan.interfaces.push_back(name);
    for (std::size_t at = body.find("virtual"); at != std::string::npos; at = body.find("virtual", at + 1)) {
      const std::size_t paren = body.find('(', at);
      if (paren == std::string::npos) break;
      const std::string head = Trimmed(body.substr(at + 7, paren - at - 7));
      const std::size_t nameStart = head.find_last_of(" \t\n*&");
      const std::string operation = nameStart == std::string::npos ? head : head.substr(nameStart + 1);
      const std::string result = nameStart == std::string::npos ? "" : Trimmed(head.substr(0, nameStart + 1));
      const std::size_t afterArguments = AfterClosing(body, paren, '(', ')');
      if (afterArguments == std::string::npos) break;
      const std::size_t next = body.find_first_of("{;=", afterArguments);
      if (next == std::string::npos) break;
      const std::string fault = where + ": " + name + "::" + operation + ": ";
      if (body[next] == '=') {
        const std::string value = Trimmed(body.substr(next + 1, body.find(';', next) - next - 1));
        if (value != "0" && value != "default") scan.faults.push_back(fault + "declared = " + value);
        continue;
      }
      if (body[next] == ';') {
        scan.faults.push_back(fault + "its default body is out of the header");
        continue;
      }
      const std::size_t bodyEnd = AfterClosing(body, next, '{', '}');
      if (bodyEnd == std::string::npos) break;
      const std::string defaultBody = body.substr(next + 1, bodyEnd - next - 2);
      if (result != "HRESULT")
        scan.faults.push_back(fault + "a result that is no result code has a default body");
      else if (!AnswersNotImplementedOnly(defaultBody))
        scan.faults.push_back(fault + "the default body answers {" + Trimmed(defaultBody) + "}");
      at = bodyEnd - 1;
    }
  }
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(QORInterfaceDefaultBodiesTest, NoPlatformInterfaceAnswersMoreThanNotImplemented) {
  const std::filesystem::path platform = std::filesystem::path(QOR_SOURCE_DIR) / "platform";
  ASSERT_TRUE(std::filesystem::is_directory(platform)) << platform;
  Scan scan;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(platform)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    ScanHeader(text.str(), std::filesystem::relative(entry.path(), platform).string(), scan);
  }
  // The scan read the interfaces (not an empty or wrong folder).
  EXPECT_NE(std::find(scan.interfaces.begin(), scan.interfaces.end(), "QORIDAKSet"), scan.interfaces.end());
  EXPECT_NE(std::find(scan.interfaces.begin(), scan.interfaces.end(), "QORITTRS"), scan.interfaces.end());
  EXPECT_TRUE(scan.faults.empty()) << Joined(scan.faults);
}

TEST(QORInterfaceDefaultBodiesTest, TheScanFindsEveryKindOfOwnAnswer) {
  const std::string header = R"(
    // virtual int Commented() { return 1; }
    class QOR_PLATFORM_API QORIThing : public virtual QORBaseUnknown {
      QOR_INTERFACE(QORIThing)
     public:
      virtual HRESULT Served(int* /*out*/) { return E_NOTIMPL; }
      virtual HRESULT Pair(int a, int b) {
        (void)a, (void)b;
        return E_NOTIMPL;
      }
      virtual HRESULT Pure() = 0;
      virtual HRESULT FixedCode() { return S_OK; }
      virtual HRESULT ClearsItsOutput(int* out) {
        if (out) *out = 0;
        return E_NOTIMPL;
      }
      virtual int Flag() { return 0; }
      virtual void Ignore(int) {}
      virtual HRESULT Elsewhere();
      virtual QORUnicodeString Name() const = 0;
    };
    class QORNotAnInterface : public QORBaseUnknown {
     public:
      virtual int Count() { return 3; }

     protected:
      ~QORNotAnInterface() override = default;
    };)";
  Scan scan;
  ScanHeader(header, "thing.h", scan);
  EXPECT_EQ(scan.interfaces, std::vector<std::string>{"QORIThing"});
  EXPECT_EQ(Joined(scan.faults),
            "thing.h: QORIThing::FixedCode: the default body answers {return S_OK;}\n"
            "thing.h: QORIThing::ClearsItsOutput: the default body answers {if (out) *out = 0;\n"
            "        return E_NOTIMPL;}\n"
            "thing.h: QORIThing::Flag: a result that is no result code has a default body\n"
            "thing.h: QORIThing::Ignore: a result that is no result code has a default body\n"
            "thing.h: QORIThing::Elsewhere: its default body is out of the header\n");
}

}  // namespace
