#!/bin/sh
# The Windows programs need no DLL beside them: each imports system DLLs only.
# Usage: imports_test.sh OBJDUMP PROGRAM...
set -u
objdump=$1
shift
status=0
for program in "$@"; do
  for dll in $("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
    case $(echo "$dll" | tr 'A-Z' 'a-z') in
      kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll | advapi32.dll | ntdll.dll) ;;
      *) echo "FAIL: $(basename "$program") imports $dll"; status=1 ;;
    esac
  done
done
[ $status -eq 0 ] && echo "imports test passed"
exit $status
