# Validates every line of standard input, one JSON record each, against the JSON Schema (draft-07)
# given as the first argument; prints the first few lines that fail and exits 1 if any does, or if
# there is no line at all.
#
# By default with python3-jsonschema, against the whole schema as it is written. With --fast, for
# whole corpora, with python3-fastjsonschema, which compiles the schema into Python code: each
# record against the definition that its "type" names, which is what the schema's top-level
# oneOf comes to, since every definition fixes "type" to a constant of its own.
import json
import sys


def whole_schema_check(schema):
    import jsonschema

    validator = jsonschema.Draft7Validator(schema)

    def check(record):
        errors = list(validator.iter_errors(record))
        return errors[0].message if errors else None

    return check


def per_type_check(schema):
    import fastjsonschema

    definitions = schema["definitions"]
    names = [branch["$ref"].rsplit("/", 1)[1] for branch in schema["oneOf"]]
    compiled = {}
    for name in names:
        part = dict(definitions[name], definitions=definitions)
        part["$schema"] = schema["$schema"]
        compiled[definitions[name]["properties"]["type"]["const"]] = fastjsonschema.compile(part)

    def check(record):
        validate = compiled.get(record.get("type")) if isinstance(record, dict) else None
        if validate is None:
            return "no record type of the schema"
        try:
            validate(record)
        except fastjsonschema.JsonSchemaException as error:
            return error.message
        return None

    return check


def main():
    fast = "--fast" in sys.argv[1:]
    paths = [argument for argument in sys.argv[1:] if argument != "--fast"]
    with open(paths[0], encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    check = per_type_check(schema) if fast else whole_schema_check(schema)
    lines = 0
    failed = []
    for lines, line in enumerate(sys.stdin, start=1):
        try:
            message = check(json.loads(line))
        except ValueError as error:
            message = f"not JSON: {error}"
        if message is not None:
            failed.append(f"line {lines}: {message}: {line[:200]}")
    for message in failed[:5]:
        print(message)
    print(f"{lines} lines, {len(failed)} not valid")
    return 1 if failed or lines == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
