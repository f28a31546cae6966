// The initialisation frame: version check, module, constants, host
// imports, record, __test__, and the one failure path for all of them.
#include "module_frame.hpp"

#include "constants.hpp"
#include "failure.hpp"
#include "frame_config.hpp"
#include "host_import.hpp"
#include "record_builder.hpp"
#include "record_notation.hpp"
#include "traceback_entry.hpp"

#include <new>
#include <string>

namespace kalvo::uebungsset {

ModuleState& module_state() {
    static ModuleState* state = new ModuleState;
    return *state;
}

namespace {

PyMethodDef no_methods[] = {{nullptr, nullptr, 0, nullptr}};

// The texts made from a module's short name.
struct ModuleNames {
    explicit ModuleNames(const char* short_name)
        : short_name(short_name),
          dotted(std::string(kPackage) + "." + short_name),
          init_text("init " + dotted),
          file_name(std::string(kFileNamePrefix) + short_name),
          source_path(std::string(kSourcePathPrefix) + short_name) {}

    std::string short_name, dotted, init_text, file_name, source_path;
};

class Initialisation {
public:
    Initialisation(const LessonSource& lesson, const ModuleNames& names, ModuleState& state)
        : lesson_(lesson), names_(names), state_(state) {}

    void run();
    void fail_over(const Failure& failure);

    int source_line() const { return source_line_; }

private:
    void check_version();
    void create_module();
    std::size_t frame_string(std::string_view text) const { return table_->byte_string(text); }
    PyObject* string(std::string_view text) const { return state_.strings[frame_string(text)].get(); }

    const LessonSource& lesson_;
    const ModuleNames& names_;
    ModuleState& state_;
    int source_line_ = kFrameLine;
    // What this run has made so far; the state may still hold an earlier run's.
    bool have_module_ = false;
    bool have_dict_ = false;
    bool have_support_ = false;
    const ConstantTable* table_ = nullptr;
};

void Initialisation::check_version() {
    char built[4];
    char running[4];
    PyOS_snprintf(built, sizeof built, "%d.%d", kBuildMajor, kBuildMinor);
    PyOS_snprintf(running, sizeof running, "%s", Py_GetVersion());
    if (built[0] == running[0] && built[2] == running[2]) return;
    char message[200];
    PyOS_snprintf(message, sizeof message,
                  "compiletime version %s of module '%.100s' does not match runtime version %s", built,
                  names_.dotted.c_str(), running);
    checked_status(PyErr_WarnEx(nullptr, message, 1), kFrameLine, kFrameFile + __LINE__);
}

void Initialisation::create_module() {
    state_.empty_tuple.replace(Ref::steal(checked(PyTuple_New(0), kFrameLine, kFrameFile + __LINE__)));
    state_.empty_bytes.replace(
        Ref::steal(checked(PyString_FromStringAndSize("", 0), kFrameLine, kFrameFile + __LINE__)));

    PyObject* module = Py_InitModule4(lesson_.short_name, no_methods, nullptr, nullptr, PYTHON_API_VERSION);
    state_.module.replace(Ref::borrow(checked(module, kFrameLine, kFrameFile + __LINE__)));
    have_module_ = true;
    state_.dict.replace(Ref::borrow(checked(PyModule_GetDict(module), kFrameLine, kFrameFile + __LINE__)));
    have_dict_ = true;
    state_.builtins.replace(
        Ref::borrow(checked(PyImport_AddModule("__builtin__"), kFrameLine, kFrameFile + __LINE__)));
    state_.support.replace(
        Ref::borrow(checked(PyImport_AddModule(kRuntimeSupportModule), kFrameLine, kFrameFile + __LINE__)));
    have_support_ = true;
    checked_status(PyObject_SetAttrString(module, "__builtins__", state_.builtins.get()), kFrameLine,
                   kFrameFile + __LINE__);
}

void Initialisation::run() {
    check_version();
    create_module();

    Node record = parse_record(lesson_.text, lesson_.first_line);
    const ConstantTable table({"*", "symbols", "card", "__import__", "cline_in_traceback", "__test__",
                               lesson_.short_name, "Card", "Rank", "Suit", "Direction", "Vulnerable"},
                              record);
    table_ = &table;
    table.make_strings(state_);
    table.make_ints(state_);
    source_line_ = kRecordLine;
    table.make_stamps(state_);

    source_line_ = kSymbolsLine;
    star_import(state_, string("__import__"), string("symbols"), string("*"), kSymbolsLine);
    source_line_ = kCardLine;
    star_import(state_, string("__import__"), string("card"), string("*"), kCardLine);

    source_line_ = kRecordLine;
    Ref built = RecordBuilder(state_, table).build(record);
    checked_status(PyDict_SetItem(state_.dict.get(), string(lesson_.short_name), built.get()), kRecordLine,
                   kFrameFile + __LINE__);
    built.reset();

    source_line_ = kFrameLine;
    Ref test = Ref::steal(checked(PyDict_New(), kFrameLine, kFrameFile + __LINE__));
    checked_status(PyDict_SetItem(state_.dict.get(), string("__test__"), test.get()), kFrameLine,
                   kFrameFile + __LINE__);
}

// Every temporary is gone by now: unwinding released it.
void Initialisation::fail_over(const Failure& failure) {
    if (!have_module_) {
        if (!PyErr_Occurred()) PyErr_SetString(PyExc_ImportError, names_.init_text.c_str());
        return;
    }
    // A host that fails without saying why must not pass for success.
    if (!PyErr_Occurred()) PyErr_SetString(PyExc_SystemError, "error return without exception set");
    if (have_dict_) {
        EntryTexts texts{names_.init_text.c_str(), names_.file_name.c_str(), names_.source_path.c_str()};
        add_traceback_entry(state_, have_support_ ? state_.support.get() : nullptr, texts, failure.source_line,
                            failure.implementation_line);
    }
    state_.module.clear();
}

}  // namespace

void initialise_module(const LessonSource& lesson) noexcept {
    try {
        const ModuleNames names(lesson.short_name);
        Initialisation init(lesson, names, module_state());
        try {
            init.run();
        } catch (const Failure& failure) {
            init.fail_over(failure);
        } catch (const NotationError& error) {
            PyErr_Format(PyExc_SystemError, "%s line %u: %s", names.file_name.c_str(), error.line, error.what());
            init.fail_over(Failure{kFrameLine, kNotationError + static_cast<long>(error.line)});
        } catch (const std::bad_alloc&) {
            PyErr_NoMemory();
            init.fail_over(Failure{init.source_line(), shared_place(kFrameFile + __LINE__, init.source_line())});
        }
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    }
}

}  // namespace kalvo::uebungsset
