# A program path as it may stand in a desktop entry's Exec key. A path with
# any of the Desktop Entry reserved characters is quoted (\ " ` $ escaped
# inside the quotes, then every backslash doubled for the file's own string
# escaping); a percent sign is doubled everywhere, as it would otherwise
# start a field code. Used at configure time for the program folder's
# entries and at install time for the installed ones.
function(vindel_exec_quote path result)
  string(REPLACE "%" "%%" path "${path}")
  if(NOT path MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
    set(${result} "${path}" PARENT_SCOPE)
    return()
  endif()
  string(REPLACE "\\" "\\\\" q "${path}")
  string(REPLACE "\"" "\\\"" q "${q}")
  string(REPLACE "`" "\\`" q "${q}")
  string(REPLACE "$" "\\$" q "${q}")
  string(REPLACE "\\" "\\\\" q "${q}")
  set(${result} "\"${q}\"" PARENT_SCOPE)
endfunction()
