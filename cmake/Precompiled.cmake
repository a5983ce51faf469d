# Precompiled headers for builds that compile one file at a time. A unity
# build already parses each header once per batch, so it skips them.
set(LEDRIX_PCH_LOGIC
  <QByteArray> <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue>
  <QList> <QLoggingCategory> <QMap> <QObject> <QPointer> <QSet> <QString> <QStringList>
  <QVariant> <algorithm> <functional> <memory> <mutex> <optional> <vector>)
set(LEDRIX_PCH_GUI ${LEDRIX_PCH_LOGIC}
  <QFont> <QLabel> <QPainter> <QPixmap> <QPushButton> <QWidget>)

# ledrix_precompile(<target> [GUI] [TEST])
function(ledrix_precompile target)
  cmake_parse_arguments(P "GUI;TEST" "" "" ${ARGN})
  if(CMAKE_UNITY_BUILD OR NOT LEDRIX_PRECOMPILED_HEADERS)
    return()
  endif()
  if(P_GUI)
    set(headers ${LEDRIX_PCH_GUI})
  else()
    set(headers ${LEDRIX_PCH_LOGIC})
  endif()
  if(P_TEST)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  if(CCACHE_PROGRAM)
    # Lets ccache cache files compiled with the precompiled header (with
    # CCACHE_SLOPPINESS=pch_defines,time_macros, which the scripts set).
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
