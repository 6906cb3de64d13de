#pragma once

#include <QLibrary>

#include <memory>

// A library found and loaded at run time. A subclass says in Bind whether a loaded library is
// the one it wants; the one it accepts stays loaded for the object's life.
class CDynamicLoadLibrary
{
public:
    CDynamicLoadLibrary() = default;
    virtual ~CDynamicLoadLibrary();
    CDynamicLoadLibrary(const CDynamicLoadLibrary&) = delete;
    CDynamicLoadLibrary& operator=(const CDynamicLoadLibrary&) = delete;

    // Whether the module is the wanted library; takes what it needs from it.
    virtual bool Bind(QLibrary& module) = 0;

    // Keeps a module that Bind accepted.
    void retain(std::unique_ptr<QLibrary> module) { m_module = std::move(module); }
    bool hasModule() const { return m_module != nullptr; }
    QString moduleFileName() const { return m_module ? m_module->fileName() : QString(); }

private:
    std::unique_ptr<QLibrary> m_module;
};
