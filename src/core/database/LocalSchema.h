#pragma once

#include <QStringList>

class DBConnection;

// Who creates the local tables. Each data-access class registers, from its own
// source file, the operation that creates its tables ("create table if not
// exists", then the later column additions); data synchronisation runs them
// all at start in one transaction, and tests make a database of every table
// the system has from them.
namespace localschema {

using Creation = bool (*)(DBConnection& db);

void registerCreation(const char* owner, Creation create);

// A registration made as the program starts (static initialisation), from the
// owner's own source file, so every program that uses the class has it:
//   const localschema::CreationRegistration tables("VQOptionDao", &VQOptionDao::createTableWithDB);
struct CreationRegistration {
    CreationRegistration(const char* owner, Creation create) { registerCreation(owner, create); }
};

// Runs every registered creation on the caller's connection, in the order
// they were registered (no table depends on another); one that fails does not
// stop the others.
void createTables(DBConnection& db);
// The owners' class names, in that order.
QStringList owners();

} // namespace localschema
