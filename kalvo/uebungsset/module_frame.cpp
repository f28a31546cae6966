// The initialisation frame: version check, module, constants, host
// imports, record, __test__, and the one failure path for all of them.
#include "module_frame.hpp"

#include "constants.hpp"
#include "failure.hpp"
#include "frame_config.hpp"
#include "host_import.hpp"
#include "module_state.hpp"
#include "record_walk.hpp"
#include "traceback_entry.hpp"

namespace kalvo::uebungsset {
namespace {

// One per shared library, constant-initialised and never destroyed: its
// references must outlive every static destructor of the process.
ModuleState module_state;

PyMethodDef no_methods[] = {{nullptr, nullptr, 0, nullptr}};

class Initialisation {
public:
    Initialisation(const CompiledLesson& lesson, ModuleState& state) : lesson_(lesson), state_(state) {}

    void run();
    void fail_over(const Failure& failure);

private:
    void check_version();
    void create_module();
    PyObject* frame_string(FrameName name) const { return lesson_.constants[lesson_.frame_names[name]].get(); }

    const CompiledLesson& lesson_;
    ModuleState& state_;
    // What this run has made so far; the state may still hold an earlier run's.
    bool have_module_ = false;
    bool have_dict_ = false;
    bool have_support_ = false;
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
                  lesson_.names.dotted, running);
    checked_status(PyErr_WarnEx(nullptr, message, 1), KALVO_AT(kFrameLine, kFrameFile));
}

void Initialisation::create_module() {
    state_.empty_tuple.replace(Ref::steal(checked(PyTuple_New(0), KALVO_AT(kFrameLine, kFrameFile))));
    state_.empty_bytes.replace(
        Ref::steal(checked(PyString_FromStringAndSize("", 0), KALVO_AT(kFrameLine, kFrameFile))));

    PyObject* module = Py_InitModule4(lesson_.names.short_name, no_methods, nullptr, nullptr, PYTHON_API_VERSION);
    state_.module.replace(Ref::borrow(checked(module, KALVO_AT(kFrameLine, kFrameFile))));
    have_module_ = true;
    state_.dict.replace(Ref::borrow(checked(PyModule_GetDict(module), KALVO_AT(kFrameLine, kFrameFile))));
    have_dict_ = true;
    state_.builtins.replace(
        Ref::borrow(checked(PyImport_AddModule("__builtin__"), KALVO_AT(kFrameLine, kFrameFile))));
    state_.support.replace(
        Ref::borrow(checked(PyImport_AddModule(kRuntimeSupportModule), KALVO_AT(kFrameLine, kFrameFile))));
    have_support_ = true;
    checked_status(PyObject_SetAttrString(module, "__builtins__", state_.builtins.get()),
                   KALVO_AT(kFrameLine, kFrameFile));
}

void Initialisation::run() {
    check_version();
    create_module();
    make_strings_and_ints(lesson_);
    make_stamps(lesson_);

    PyObject* import = frame_string(kImportName);
    star_import(state_, import, frame_string(kSymbolsName), frame_string(kStarName), kSymbolsLine);
    star_import(state_, import, frame_string(kCardModuleName), frame_string(kStarName), kCardLine);

    Ref record = walk_record(state_, lesson_);
    checked_status(PyDict_SetItem(state_.dict.get(), frame_string(kShortName), record.get()),
                   KALVO_AT(kRecordLine, kFrameFile));
    record.reset();

    Ref test = Ref::steal(checked(PyDict_New(), KALVO_AT(kFrameLine, kFrameFile)));
    checked_status(PyDict_SetItem(state_.dict.get(), frame_string(kTestName), test.get()),
                   KALVO_AT(kFrameLine, kFrameFile));
}

// Every temporary is gone by now: unwinding released it.
void Initialisation::fail_over(const Failure& failure) {
    if (!have_module_) {
        if (!PyErr_Occurred()) PyErr_SetString(PyExc_ImportError, lesson_.names.init_text);
        return;
    }
    // A host that fails without saying why must not pass for success.
    if (!PyErr_Occurred()) PyErr_SetString(PyExc_SystemError, "error return without exception set");
    if (have_dict_)
        add_traceback_entry(state_, have_support_ ? state_.support.get() : nullptr, lesson_.names,
                            failure.source_line, failure.implementation_line);
    state_.module.clear();
}

// Whether this module's initialisation is running. Its constants, state and
// walk space are one set, so a host call that runs the initialisation again
// meanwhile (importing the module afresh from Card(), say) is refused.
bool initialising = false;

}  // namespace

void initialise_module(const CompiledLesson& lesson) noexcept {
    if (initialising) {
        PyErr_Format(PyExc_ImportError, "%s is already running", lesson.names.init_text);
        return;
    }
    initialising = true;
    Initialisation init(lesson, module_state);
    try {
        init.run();
    } catch (const Failure& failure) {
        init.fail_over(failure);
    }
    initialising = false;
}

}  // namespace kalvo::uebungsset
